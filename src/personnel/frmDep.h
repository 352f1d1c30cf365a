/*
 * Declares the list of departments, which reloads through MuestraDep().
 */
#pragma once

#include "controls/FormaLista.h"

class frmDep : public FormaLista {
public:
    frmDep();
    void MuestraDep();
};
