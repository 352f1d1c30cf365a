/*
 * Declares the steps that DialogoABC calls to load, check and store a registration; the controls
 * are fixed at construction, and the four consultation boxes follow the number typed.
 */
#pragma once

#include "controls/DialogoABC.h"

// Adds a registration by hand, or corrects one.
class frmABCReg : public DialogoABC {
public:
    explicit frmABCReg(QWidget* padre);

private:
    void BuscaEmpleado();
    Hora HoraEscrita() const;

    void Cargada(const Fila& registro) override;
    bool Valida() override;
    void Guarda(clsBDD& bdd, Campos campos) override;

    QLineEdit* const txtNumEmp;
    QLineEdit* const txtNombre;
    QLineEdit* const txtHorario;
    QLineEdit* const txtSup;
    QLineEdit* const txtDep;
    QDateEdit* const dteFecha;
    QLineEdit* const txtHora;
    QComboBox* const cboTipoReg;
};
