#pragma once

#include "controls/FormaLista.h"

class frmNoticias : public FormaLista {
public:
    frmNoticias();
    void MuestraNoticias();
};
