#pragma once

#include "controls/DialogoABC.h"

QString NombreDelPerfil(int perfil);

class frmABCUsuarios : public DialogoABC {
public:
    explicit frmABCUsuarios(QWidget* padre);

    // Lets the user create the account that a new installation lacks, an administrator's.
    static void PidePrimeraCuenta();

private:
    void Cargada(const Fila& fila) override;
    bool Valida() override;
    void Guarda(clsBDD& bdd, Campos campos) override;

    QLineEdit* txtUsuario = NuevaCaja("txtUsuario", 10);
    QLineEdit* txtPassword = NuevaCajaSecreta("txtPassword", 10);
    QLineEdit* txtPassword2 = NuevaCajaSecreta("txtPassword2", 10);
    QComboBox* cboPerfil = NuevoCombo("cboPerfil");
};
