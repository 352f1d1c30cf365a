/*
 * Declares the DialogoABC dialog that edits one row of PUESTOS.
 */
#pragma once

#include "controls/DialogoABC.h"

class frmABCPuestos : public DialogoABC {
public:
    explicit frmABCPuestos(QWidget* padre);
};
