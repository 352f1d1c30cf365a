#pragma once

#include "messages/DialogoDeTexto.h"

class frmABCAvisos : public DialogoDeTexto {
public:
    explicit frmABCAvisos(QWidget* padre);
};
