#pragma once

#include "messages/DialogoDeTexto.h"

class frmABCMensajes : public DialogoDeTexto {
public:
    explicit frmABCMensajes(QWidget* padre);
};
