#pragma once

#include "controls/Forma.h"

// Plays, over and over, the help animation whose path is in gsParametro.
class frmAVI : public Forma {
public:
    explicit frmAVI(QWidget* padre);
};

// Opens the one help window on AYUDA.AVI, or brings it to the front.
void AbreAyuda(QWidget* principal);
