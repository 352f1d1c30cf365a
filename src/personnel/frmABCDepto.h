/*
 * Dialog for one department, with its behaviour inherited from DialogoABC.
 */
#pragma once

#include "controls/DialogoABC.h"

class frmABCDepto : public DialogoABC {
public:
    explicit frmABCDepto(QWidget* padre);
};
