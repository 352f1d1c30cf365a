#pragma once

#include "messages/DialogoDeTexto.h"

class frmABCAnuncios : public DialogoDeTexto {
public:
    explicit frmABCAnuncios(QWidget* padre);
};
