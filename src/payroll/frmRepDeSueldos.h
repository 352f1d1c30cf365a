#pragma once

#include "controls/Forma.h"
#include "payroll/Nomina.h"
#include "platform/widgets/Grid.h"

// The pay of one period, calculated once as the window opens, and the way to its receipts and its closing.
class frmRepDeSueldos : public Forma {
    Q_OBJECT

public:
    // gsParametro is "<start>,<end>,<pay form>" and then ",<idPersonal>" for each employee.
    frmRepDeSueldos();

private:
    QWidget* Herramientas();
    QString Subtitulo() const;
    void cmdExportar_Click();
    void cmdImprimir_Click();
    void cmdEdoCta_Click();

    const Nomina nomina_;
    platform::Grid* const sprRep;
};
