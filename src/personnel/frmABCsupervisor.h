/*
 * Declares the DialogoABC dialog that edits one row of SUPERVISORES.
 */
#pragma once

#include "controls/DialogoABC.h"

class frmABCsupervisor : public DialogoABC {
public:
    explicit frmABCsupervisor(QWidget* padre);
};
