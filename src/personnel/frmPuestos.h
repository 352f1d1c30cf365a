#pragma once

#include "controls/FormaLista.h"

class frmPuestos : public FormaLista {
public:
    frmPuestos();
    void MuestraPuestos();
};
