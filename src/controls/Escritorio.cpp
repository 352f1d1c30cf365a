#include "controls/Escritorio.h"

#include <QMdiSubWindow>
#include <QStatusBar>

#include "platform/widgets/Look.h"

using platform::twips;

namespace {

QPointer<QMdiArea> escritorio;

void ColocaALaVista(QWidget* ventana, QPoint lugar) {
    const QSize sobra = escritorio->viewport()->size() - ventana->size();
    ventana->move(std::max(0, std::min(lugar.x(), sobra.width())),
                  std::max(0, std::min(lugar.y(), sobra.height())));
}

}  // namespace

void UsaEscritorio(QMdiArea* area) {
    escritorio = area;
    // On a small screen, a window that does not fit must still be reachable.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Or a window with a fixed border would be maximised for opening over one that is.
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

void MuestraHija(Forma* forma) {
    if (!escritorio) {
        forma->setAttribute(Qt::WA_DeleteOnClose);
        forma->show();
        return;
    }
    const bool fija = forma->TipoDeBorde() == Forma::kFijo;
    const Qt::WindowFlags sinMaximizar =
        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    QMdiSubWindow* marco = escritorio->addSubWindow(forma, fija ? sinMaximizar : Qt::WindowFlags());
    marco->setWindowIcon(forma->windowIcon());
    // A form that closes itself would leave its frame behind.
    QObject::connect(forma, &QDialog::finished, marco, [marco] {
        marco->hide();
        marco->deleteLater();
    });

    marco->ensurePolished();
    const QSize tamano = forma->sizeHint().grownBy(marco->contentsMargins());
    if (fija) {
        marco->setFixedSize(tamano);
    } else {
        marco->resize(tamano.boundedTo(escritorio->viewport()->size()));
    }
    if (forma->Lugar()) {
        ColocaALaVista(marco, *forma->Lugar());
    } else {
        CentraForma(marco);
    }
    marco->show();
    TraeAlFrente(forma);
}

bool EstaAbierta(const Forma* forma) {
    // A minimised frame hides its form.
    return !(forma->isWindow() ? forma : forma->parentWidget())->isHidden();
}

void TraeAlFrente(Forma* forma) {
    if (auto* marco = qobject_cast<QMdiSubWindow*>(forma->parentWidget())) {
        if (marco->isMinimized()) marco->showNormal();
        marco->mdiArea()->setActiveSubWindow(marco);
    } else {
        forma->setWindowState(forma->windowState() & ~Qt::WindowMinimized);
        forma->raise();
        forma->activateWindow();
    }
}

void CentraForma(QWidget* ventana) {
    if (!escritorio) return;
    const QWidget* principal = escritorio->window();
    const auto* barra = principal->findChild<QStatusBar*>();
    const QSize sobra = principal->size() - ventana->size();
    ColocaALaVista(ventana, {sobra.width() / 2 - twips(50),
                             sobra.height() / 2 - (barra ? barra->height() : 0) - twips(700)});
    if (ventana->isWindow()) ventana->move(escritorio->mapToGlobal(ventana->pos()));
}
