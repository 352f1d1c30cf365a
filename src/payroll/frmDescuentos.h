#pragma once

#include "controls/FormaLista.h"

// The types of bonus and of discount, each on its tab.
class frmDescuentos : public FormaLista {
public:
    frmDescuentos();
    void MuestraCat();

private:
    QStringList Extras(int renglon) const override;
};
