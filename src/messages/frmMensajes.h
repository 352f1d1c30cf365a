#pragma once

#include "controls/FormaLista.h"

class frmMensajes : public FormaLista {
public:
    frmMensajes();
    void MuestraMensajes();
};
