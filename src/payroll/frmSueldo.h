#pragma once

#include "controls/DialogoABC.h"

// The dialog of a pay category. Its request carries the category's name after the key.
class frmSueldo : public DialogoABC {
public:
    explicit frmSueldo(QWidget* padre);

private:
    void Guarda(clsBDD& bdd, Campos campos) override;

    QWidget* Encabezado() const;
    QWidget* Identidad();
    QWidget* Sueldo();
    QWidget* FormasDePago();
    QWidget* TipoDeCalculo();
    QWidget* HorasExtras();
    QWidget* Justificaciones();
    QWidget* FaltasYRetardos();
};
