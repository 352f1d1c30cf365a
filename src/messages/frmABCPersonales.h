#pragma once

#include "messages/DialogoDeTexto.h"

class frmABCPersonales : public DialogoDeTexto {
public:
    explicit frmABCPersonales(QWidget* padre);
};
