#pragma once

#include "controls/DialogoABC.h"

class FotoDelEmpleado;
class HuellaDelEmpleado;

// The dialog of an employee.
class frmABCPersonal : public DialogoABC {
public:
    explicit frmABCPersonal(QWidget* padre);

private:
    void Cargada(const Fila& fila) override;
    bool Valida() override;
    void Guarda(clsBDD& bdd, Campos campos) override;
    void Guardada() override;
    void done(int resultado) override;

    QWidget* DatosBasicos();
    QWidget* Identificacion();
    QWidget* DatosPersonales();
    QWidget* DatosExtras();
    QLineEdit* Caja(const QString& columna, const QString& nombre, int maximo);
    QComboBox* Combo(const QString& columna, const QString& nombre);
    QComboBox* Categorias();

    void LlenaListas();
    // Says what must be created before anyone can be saved; empty when nothing is missing.
    QString Faltantes() const;

    QLineEdit* txtNumero = nullptr;
    FotoDelEmpleado* imgFoto = nullptr;
    HuellaDelEmpleado* cmdHuella = nullptr;
};
