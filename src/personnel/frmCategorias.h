/*
 * Declares the list of pay categories, which reloads through MuestraCategorias().
 */
#pragma once

#include "controls/FormaLista.h"

class frmCategorias : public FormaLista {
public:
    frmCategorias();
    void MuestraCategorias();

private:
    QStringList Extras(int renglon) const override;
};
