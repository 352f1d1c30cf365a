/*
 * Runs the dialog that adds, changes and deletes accounts in USUARIOS. Datos describes the table
 * to DialogoABC, and the constructor binds the user name and the profile to their columns with
 * Liga. The password boxes are left unbound: Valida compares them, and Guarda adds the encoded
 * password to the fields before passing them to the base class.
 */
#include "admin/frmABCUsuarios.h"

#include "controls/Cajas.h"
#include "core/CodificaTexto.h"
#include "core/Globales.h"

using Modo = Peticion::Modo;

namespace {

Catalogo Datos() {
    Catalogo::Textos textos = TextosDe("usuario", "Usuario");
    textos.noModificado = "No se logró modificar al usuario.";
    return {
        .nombre = "frmABCUsuarios",
        .tamano = {3870, 2910},
        .tabla = "USUARIOS",
        .llave = "cUsuario",
        .llaveDeTexto = true,
        .textos = textos,
    };
}

// The terminal's name counts too: logging in with it never reaches the accounts.
bool YaExiste(const QString& usuario) {
    return usuario == gsUsuarioTerminal ||
           clsBDD(gsConexion).LeePrimera("SELECT 1 FROM USUARIOS WHERE cUsuario = ?", {usuario});
}

}  // namespace

QString NombreDelPerfil(int perfil) {
    // A number other than kPerfilAdministrador reads as "EDITOR", unknown ones included.
    return perfil == kPerfilAdministrador ? "ADMINISTRADOR" : "EDITOR";
}

frmABCUsuarios::frmABCUsuarios(QWidget* padre) : DialogoABC(Datos(), padre) {
    // As in the login, so that whatever is accepted here can be typed there.
    SinEspacios(txtUsuario, Letras::kMayusculas);
    SinEspacios(txtPassword, Letras::kComoSeEscriben);
    SinEspacios(txtPassword2, Letras::kComoSeEscriben);
    for (const int perfil : {kPerfilEditor, kPerfilAdministrador})
        cboPerfil->addItem(NombreDelPerfil(perfil), perfil);
    // Its least width would cut "ADMINISTRADOR" short.
    cboPerfil->setMinimumWidth(cboPerfil->sizeHint().width());
    Presenta(Formulario({{"Usuario:", Liga("cUsuario", txtUsuario)},
                         {"Password:", txtPassword},
                         {"Repetir Password:", txtPassword2},
                         {"Perfil:", Liga("iPerfil", cboPerfil, kPerfilEditor)}}));
}

void frmABCUsuarios::PidePrimeraCuenta() {
    // Written before the dialog is built; the other way round, the dialog would be built with the
    // previous request still in the global.
    gsParametro = Peticion().Texto();
    frmABCUsuarios dialogo(nullptr);
    // Found by the number stored with the item, not by its position, and then locked so that the
    // first account stays an administrator.
    dialogo.cboPerfil->setCurrentIndex(dialogo.cboPerfil->findData(kPerfilAdministrador));
    dialogo.cboPerfil->setEnabled(false);
    dialogo.Atiende();
}

void frmABCUsuarios::Cargada(const Fila& fila) {
    // The user name is the table's key, so it cannot be edited once a record is loaded.
    txtUsuario->setEnabled(false);
    // An unknown profile has an editor's rights, and must not turn into an administrator unnoticed.
    cboPerfil->setCurrentText(NombreDelPerfil(fila["iPerfil"].Entero()));
}

bool frmABCUsuarios::Valida() {
    if (txtPassword->text() != txtPassword2->text()) {
        AtencionConPitido(this, "Los Password's no coinciden. Por favor, vuelva a introducirlos.");
        txtPassword->setFocus(Qt::TabFocusReason);
        return false;
    }
    // Outside Nuevo an empty password passes: two empty boxes match, and Guarda then leaves
    // cPassword out of the fields.
    if (txtUsuario->text().isEmpty() || (modo() == Modo::Nuevo && txtPassword->text().isEmpty())) {
        AtencionConPitido(this, "Por favor introduzca el nombre del usuario y su password.");
        return false;
    }
    // Asked for new accounts alone, because on a change the query would find the account's own row
    // and refuse it.
    if (modo() == Modo::Nuevo && YaExiste(txtUsuario->text())) {
        MuestraError(this, "Ya existe un usuario con la clave proporcionada. Por favor, especifíque otra.");
        return false;
    }
    return true;
}

void frmABCUsuarios::Guarda(clsBDD& bdd, Campos campos) {
    // A deletion needs no password, and an empty box on a change means that no new one was typed.
    if (modo() != Modo::Eliminar && !txtPassword->text().isEmpty()) {
        campos.emplace_back("cPassword", CodificaTexto(gsClaveTexto, txtPassword->text(), kCodifica));
    }
    DialogoABC::Guarda(bdd, std::move(campos));
}
