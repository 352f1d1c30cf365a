#pragma once

#include "controls/FormaLista.h"

// The bonuses and the discounts given to one employee, paid off or not.
class frmAbonoDesc : public FormaLista {
public:
    // Modal. A failed read gives an "Error" box and no window.
    static void Abre(QWidget* padre, int idPersonal, const QString& nombre);

    // For the employee in gsParametro, "<idPersonal>:<name>".
    explicit frmAbonoDesc(QWidget* padre);

    void ObtenAbonoDesc();

private:
    frmAbonoDesc(QWidget* padre, int idPersonal, const QString& nombre);
    QStringList Extras(int renglon) const override;

    const int idPersonal_;
    const QString nombre_;
};
