#include "admin/frmRazozu.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QTimer>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/EtiquetaPulsable.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "core/CodificaTexto.h"
#include "core/Globales.h"
#include "core/Producto.h"
#include "core/Texto.h"
#include "core/clsBDD.h"

using namespace platform;

namespace {

QLabel* Rotula(QLabel* etiqueta, double puntos, const QColor& color = Qt::black) {
    etiqueta->setFont(namedFont("Verdana", puntos, true));
    setTextColor(etiqueta, color);
    return etiqueta;
}

QWidget* Encabezado() {
    auto* logotipo = new EtiquetaPulsable("imgLogo");
    logotipo->setPixmap(QIcon(":/iconos/fabricante.svg").pixmap(twips(840, 840)));
    auto* sitio = new EtiquetaPulsable("lblSitio");
    sitio->setText(kSitioWeb);
    for (auto* enlace : {logotipo, sitio}) QObject::connect(enlace, &EtiquetaPulsable::Click, AbreSitioWeb);

    auto* banda = new QWidget;
    setBackgroundColor(banda, QColor(0xFFFFD9));
    auto* rejilla = new QGridLayout(banda);
    rejilla->setHorizontalSpacing(twips(210));
    rejilla->setVerticalSpacing(twips(30));
    rejilla->addWidget(logotipo, 0, 0, 3, 1);
    rejilla->addWidget(Rotula(NuevaEtiqueta("Versión:"), 8.25, Qt::red), 0, 1);
    rejilla->addWidget(Rotula(NuevaEtiqueta(kVersion, "lblVersion"), 14.25), 1, 1, 2, 1, Qt::AlignTop);
    rejilla->addWidget(Rotula(NuevaEtiqueta(kProducto), 10.5, Qt::darkBlue), 0, 2);
    rejilla->addWidget(Rotula(NuevaEtiqueta(kFabricante), 8.25, Qt::darkGreen), 1, 2);
    rejilla->addWidget(Rotula(sitio, 8.25, Qt::red), 2, 2);
    rejilla->setColumnStretch(2, 1);
    return banda;
}

}  // namespace

frmRazozu::frmRazozu()
    : Forma("frmRazozu", "Razozu al sistema:"),
      txtUsuario(NuevaCaja("txtUsuario", 10)),
      txtPassword(NuevaCajaSecreta("txtPassword", 10)) {
    Dimensiona(5715, 3600, kFijo);
    SinEspacios(txtUsuario, Letras::kMayusculas);
    SinEspacios(txtPassword, Letras::kComoSeEscriben);
    txtUsuario->installEventFilter(this);
    txtPassword->installEventFilter(this);

    QLabel* lblEmpresa = Rotula(NuevaEtiqueta(gsEmpresa, "lblEmpresa"), 9.75, Qt::darkGreen);
    lblEmpresa->setAlignment(Qt::AlignCenter);
    lblEmpresa->setWordWrap(true);

    auto* marco = new usrFrame;
    auto* campos = new QFormLayout(marco);
    campos->setContentsMargins(twips(750), twips(150), twips(750), twips(150));
    campos->setFormAlignment(Qt::AlignCenter);
    campos->setLabelAlignment(Qt::AlignRight);
    campos->addRow(lblEmpresa);
    campos->addRow(Rotula(NuevaEtiqueta("Usuario:"), 8.25), txtUsuario);
    campos->addRow(Rotula(NuevaEtiqueta("Contraseña:"), 8.25), txtPassword);

    auto* botones = new usrFondoBoton;
    connect(botones->ALaIzquierda("cmdAceptar", "&Iniciar"), &QPushButton::clicked, this,
            &frmRazozu::cmdAceptar_Click);
    connect(botones->ALaDerecha("cmdSalida", "&Salir"), &QPushButton::clicked, this, &QWidget::close);
    Arma(Encabezado(), marco, botones);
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
