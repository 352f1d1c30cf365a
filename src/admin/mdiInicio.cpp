#include "admin/mdiInicio.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPainter>

#include "admin/BandaSuperior.h"
#include "admin/BarraDeEstado.h"
#include "admin/Comandos.h"
#include "admin/ContenidoRibbon.h"
#include "admin/frmAcercaDe.h"
#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "core/Globales.h"
#include "core/Producto.h"
#include "platform/widgets/Look.h"

namespace {

// The workspace, in the colour and with the picture of the ribbon's theme.
class AreaDeTrabajo : public QMdiArea {
public:
    explicit AreaDeTrabajo(const Ribbon& ribbon) : imagen_(ribbon.LoadBackground()) {
        setBackground(platform::fromColorNumber(ribbon.BackColor()));
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QMdiArea::paintEvent(evento);
        QPainter(viewport()).drawPixmap(0, 0, imagen_);
    }

private:
    QPixmap imagen_;
};

bool Permitido(Comando::Acceso acceso) {
    return acceso == Comando::kTodos || giPerfil == kPerfilAdministrador;
}

}  // namespace

mdiInicio::mdiInicio() {
    setObjectName("mdiInicio");
    setWindowTitle(kProducto);
    // What it returns to when it stops being maximised.
    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);

    auto* banda = new BandaSuperior;
    setMenuWidget(banda);
    Ribbon1 = banda->Ribbon1;
    iniciaMenu();
    escritorio_ = new AreaDeTrabajo(*Ribbon1);
    setCentralWidget(escritorio_);
    UsaEscritorio(escritorio_);
    setStatusBar(new BarraDeEstado(gsUsuario));
    CreaComandos();
}

void mdiInicio::CreaComandos() {
    for (const Comando& comando : Comandos(this)) {
        auto* entrada = Nuevo<QAction>(comando.nombre, comando.leyenda, this);
        entrada->setEnabled(Permitido(comando.acceso));
        // Checked again, since a disabled action's signal can still be raised from outside.
        connect(entrada, &QAction::triggered, this, [comando] {
            if (Permitido(comando.acceso)) comando.ejecuta();
        });
    }
}

void mdiInicio::iniciaMenu() {
    Ribbon1->Theme(1);
    Ribbon1->ButtonCenter(false);
    LlenaRibbon(*Ribbon1);
    Ribbon1->Refresh();
    connect(Ribbon1, &Ribbon::ButtonClick, this, &mdiInicio::Ribbon1_ButtonClick);
}

void mdiInicio::Ribbon1_ButtonClick(const QString& id) {
    const QString comando = ComandoDelBoton(id);
    if (comando == kAbreAcercaDe) {
        frmAcercaDe(this).exec();
    } else if (!comando.isEmpty()) {
        findChild<QAction*>(comando, Qt::FindDirectChildrenOnly)->trigger();
    }
}

void mdiInicio::closeEvent(QCloseEvent* evento) {
    if (!Pregunta(this, "Salida", "¿En verdad desea salir del sistema?")) return evento->ignore();
    // Some children save as they close, and stay open when that fails.
    for (QMdiSubWindow* hija : escritorio_->subWindowList()) {
        if (!hija->close()) return evento->ignore();
    }
    emit Termina();
}
