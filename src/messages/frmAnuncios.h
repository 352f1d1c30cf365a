#pragma once

#include "controls/FormaLista.h"

class frmAnuncios : public FormaLista {
public:
    frmAnuncios();
    void MuestraAnuncios();
};
