#pragma once

#include "controls/FormaLista.h"

class frmAnotaciones : public FormaLista {
public:
    frmAnotaciones();
    void MuestraNotas();
};
