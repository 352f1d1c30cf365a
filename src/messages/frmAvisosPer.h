#pragma once

#include "controls/FormaLista.h"

class frmAvisosPer : public FormaLista {
public:
    frmAvisosPer();
    void MuestraAvisos();
};
