#pragma once

#include "controls/FormaLista.h"

class frmSupervisor : public FormaLista {
public:
    frmSupervisor();
    void MuestraSupervisores();
};
