#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "controls/Forma.h"

// Asks which dates to print on the receipts and how many go on a page.
//
// gsParametro brings "<start>,<end>,<pay form>". It takes back "<printed start>,<printed end>,<pay form>,
// <the twelve digits of the period's key>,<receipts per page, as typed>", or nothing when cancelled.
class frmImpRecibos : public Forma {
    Q_OBJECT

public:
    explicit frmImpRecibos(QWidget* padre = nullptr);

    void done(int resultado) override;

private:
    QDateEdit* const dteInicio;
    QDateEdit* const dteFin;
    QLineEdit* const txtNumRecibos;
    QLabel* const lblFormaPago;
};
