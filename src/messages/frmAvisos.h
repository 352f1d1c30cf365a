#pragma once

#include "controls/FormaLista.h"

class frmAvisos : public FormaLista {
public:
    frmAvisos();
    void MuestraAvisos();
};
