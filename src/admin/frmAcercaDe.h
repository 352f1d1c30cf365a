#pragma once

#include "controls/Forma.h"

// The about box of the ribbon's buttons.
class frmAcercaDe : public Forma {
public:
    explicit frmAcercaDe(QWidget* padre);
};

// The plain about box of the command mnuAcercaDe: the program's icon, the product and who may use it.
void AcercaDelProducto(QWidget* principal);
