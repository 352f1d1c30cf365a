/*
 * Stacks a white strip with two buttons over a browser that takes all the remaining height. Saving
 * is carried out here from click to error message, whereas a print job is started elsewhere and
 * only its end is handled here.
 */
#include "controls/PanelReporte.h"

#include <QBoxLayout>
#include <QPointer>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/usrFrame.h"

using namespace platform;

PanelReporte::PanelReporte(const QString& ayudaDeImprimir)
    : cmdImprimir(NuevoBotonConImagen("cmdImprimir", "imprimir", ayudaDeImprimir)),
      cmdGuardar(NuevoBotonConImagen("cmdGuardar", "guardar", "Guarda los datos reportados en un archivo.")),
      webRep(new Browser("webRep")) {
    auto* shaMenu = new usrFrame("shaMenu");
    shaMenu->BackColor(0xFFFFFF);
    auto* fila = new QHBoxLayout(shaMenu);
    fila->setContentsMargins(twips(180), twips(120), twips(180), twips(120));
    fila->setSpacing(twips(165));
    fila->addWidget(cmdImprimir);
    fila->addWidget(cmdGuardar);
    fila->addStretch();

    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins({});
    columna->setSpacing(twips(45));
    columna->addWidget(shaMenu);
    columna->addWidget(webRep, 1);

    connect(cmdGuardar, &QPushButton::clicked, this,
            [this] { Intenta(this, "No se logró guardar el archivo.", [this] { webRep->save(); }); });
    connect(webRep, &Browser::printFinished, this, [this](const QString& fallo) {
        // An empty `fallo` means that the printing succeeded. Should the panel be destroyed while
        // the error is on show, this pointer turns null and the signal is not emitted from a dead
        // object.
        const QPointer vivo = this;
        if (!fallo.isEmpty()) MuestraError(this, "No se logró imprimir.", fallo);
        if (vivo) emit ImpresionTerminada();
    });
}
