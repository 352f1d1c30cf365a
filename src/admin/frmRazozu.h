#pragma once

#include <QLineEdit>

#include "controls/Forma.h"

// The login. It tells which of the program's two faces to open, and then closes.
class frmRazozu : public Forma {
    Q_OBJECT

public:
    frmRazozu();

    void cmdAceptar_Click();

    QLineEdit* const txtUsuario;
    QLineEdit* const txtPassword;

signals:
    void EntraAlTerminal();
    // gsUsuario and giPerfil say who it is.
    void EntraALaAdministracion();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
