#pragma once

#include "controls/DialogoABC.h"

class frmABCAnotacion : public DialogoABC {
public:
    explicit frmABCAnotacion(QWidget* padre);

private:
    void MuestraNombre(const QString& numEmp);

    QLineEdit* const txtNombre = NuevaCajaDeConsulta("txtNombre");
};
