#pragma once

#include <QRadioButton>
#include <QTabWidget>

#include "admin/Ajustes.h"
#include "controls/Controles.h"
#include "controls/Forma.h"

// The settings of the system.
class frmConfig : public Forma {
public:
    frmConfig();

private:
    QTabWidget* Pestanas();
    void Muestra(const Ajustes& ajustes);
    Ajustes Escritos() const;
    void cmdAceptar_Click();

    QLineEdit* txtAvisos = NuevaCaja("txtAvisos");
    QLineEdit* txtMensajes = NuevaCaja("txtMensajes");
    QLineEdit* txtAnuncios = NuevaCaja("txtAnuncios");
    QLineEdit* txtSegReg = NuevaCaja("txtSegReg");
    QCheckBox* chkTeclado = Nuevo<QCheckBox>("chkTeclado", "Monitorear el teclado numérico.");
    QLineEdit* txtRetardo = NuevaCaja("txtRetardo");
    QLineEdit* txtFalta = NuevaCaja("txtFalta");
    QCheckBox* chkVoz = Nuevo<QCheckBox>("chkVoz", "Emitir mensajes hablados.");
    QRadioButton* optT = Nuevo<QRadioButton>("optT", "Registro por teclado, código de barras o RFID.");
    QRadioButton* optTH = Nuevo<QRadioButton>(
        "optTH", "Entrar primero su clave por teclado o código de barras y despues confirmar huella.");
    QRadioButton* optH = Nuevo<QRadioButton>("optH", "Unicamente utilizar la huella digital.");
    QCheckBox* chkFoto = Nuevo<QCheckBox>("chkFoto", "Tomar fotografía en cada registro.");
    QLineEdit* txtEspera = NuevaCaja("txtEspera");
    QLineEdit* txtDepto = NuevaCaja("txtDepto");
    QLineEdit* txtSup = NuevaCaja("txtSup");
    QLineEdit* txtPasswordMovil = NuevaCajaSecreta("txtPasswordMovil", 20);
    QLineEdit* txtIP = NuevaCaja("txtIP");
};
