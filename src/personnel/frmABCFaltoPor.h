#pragma once

#include "controls/DialogoABC.h"
#include "personnel/TipoFalta.h"

// The dialog of a period of leave. Its request is "<mode>:<key>:<letter>:<idPersonal>:Para: <name>".
class frmABCFaltoPor : public DialogoABC {
public:
    explicit frmABCFaltoPor(QWidget* padre);

private:
    void Guarda(clsBDD& bdd, Campos campos) override;

    QWidget* Periodo(Moneda porcentaje);
    Moneda PorcentajeDeLaCategoria() const;

    const TipoFalta tipo_;
    const int idPersonal_;
};
