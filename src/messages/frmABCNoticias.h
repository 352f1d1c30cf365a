#pragma once

#include "messages/DialogoDeTexto.h"

class frmABCNoticias : public DialogoDeTexto {
public:
    explicit frmABCNoticias(QWidget* padre);
};
