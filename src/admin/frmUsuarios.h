#pragma once

#include "controls/FormaLista.h"

class frmUsuarios : public FormaLista {
public:
    frmUsuarios();
    void MuestraUsuarios();
};
