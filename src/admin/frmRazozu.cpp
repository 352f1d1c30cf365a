#include "admin/frmRazozu.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "admin/Membrete.h"
#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "core/CodificaTexto.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/clsBDD.h"

using namespace platform;

frmRazozu::frmRazozu()
    : Forma("frmRazozu", "Razozu al sistema:"),
      txtUsuario(NuevaCaja("txtUsuario", 10)),
      txtPassword(NuevaCajaSecreta("txtPassword", 10)) {
    Dimensiona(5715, 3600, kFijo);
    SinEspacios(txtUsuario, Letras::kMayusculas);
    SinEspacios(txtPassword, Letras::kComoSeEscriben);
    txtUsuario->installEventFilter(this);
    txtPassword->installEventFilter(this);

    auto* marco = new usrFrame;
    auto* campos = new QFormLayout(marco);
    campos->setContentsMargins(twips(750), twips(150), twips(750), twips(150));
    campos->setFormAlignment(Qt::AlignCenter);
    campos->setLabelAlignment(Qt::AlignRight);
    campos->addRow(NuevaEtiquetaDeEmpresa());
    campos->addRow(Rotula(NuevaEtiqueta("Usuario:"), 8.25), txtUsuario);
    campos->addRow(Rotula(NuevaEtiqueta("Contraseña:"), 8.25), txtPassword);

    auto* botones = new usrFondoBoton;
    connect(botones->ALaIzquierda("cmdAceptar", "&Iniciar"), &QPushButton::clicked, this,
            &frmRazozu::cmdAceptar_Click);
    connect(botones->ALaDerecha("cmdSalida", "&Salir"), &QPushButton::clicked, this, &QWidget::close);
    Arma(NuevoMembrete(), marco, botones);
    move(screen()->availableGeometry().center() - QRect({}, sizeHint()).center());
}

void frmRazozu::cmdAceptar_Click() {
    const QString usuario = Recorta(txtUsuario->text());
    if (usuario == gsUsuarioTerminal) {
        emit EntraAlTerminal();
        return accept();
    }

    std::optional<Fila> cuenta;
    const bool leida = Intenta(this, kFalloAlLeer, [&] {
        cuenta = clsBDD(gsConexion)
                     .LeePrimera("SELECT cPassword, iPerfil FROM USUARIOS WHERE cUsuario = ?", {usuario});
    });
    if (!leida) return;

    // Compared here, because the database would ignore case.
    if (cuenta && !(*cuenta)["cPassword"].EsNulo() &&
        (*cuenta)["cPassword"].Texto() == CodificaTexto(gsClaveTexto, txtPassword->text(), kCodifica)) {
        giPerfil = (*cuenta)["iPerfil"].Entero();
        gsUsuario = usuario;
        emit EntraALaAdministracion();
        return accept();
    }
    AtencionConPitido(this, cuenta ? "El password proporcionado es incorrecto."
                                   : "No se encontro el usuario proporcionado.");
    txtUsuario->selectAll();
    txtUsuario->setFocus();
}

bool frmRazozu::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && evento->type() == QEvent::FocusIn) {
        caja->selectAll();
        // The click that brought the focus is about to undo the selection.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, caja, &QLineEdit::selectAll);
        }
    } else if (caja == txtPassword && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            cmdAceptar_Click();
            return true;
        }
    }
    return Forma::eventFilter(objeto, evento);
}
