#pragma once

#include <QRadioButton>

#include "controls/DialogoABC.h"
#include "payroll/TipoAD.h"

// A type of bonus or discount. The request's one further field is the letter of its class.
class frmABCAD : public DialogoABC {
public:
    explicit frmABCAD(QWidget* padre);

private:
    frmABCAD(TipoAD::Clase clase, QWidget* padre);

    void Cargada(const Fila& fila) override;
    void Guarda(clsBDD& bdd, Campos campos) override;
    bool CambiaDeBase(clsBDD& bdd, TipoAD::Base base) const;
    void ExigeQueNoEsteEnUso(clsBDD& bdd, const QString& consecuencia = {}) const;

    const TipoAD::Clase clase_;
    QLineEdit* const txtCveAD = NuevaCaja("txtCveAD");
    QRadioButton* const optTipoE = Nuevo<QRadioButton>("optTipoE", "Cantidad fija.");
    QRadioButton* const optTipoP = Nuevo<QRadioButton>("optTipoP", "Porcentaje.");
};
