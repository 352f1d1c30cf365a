#include "controls/frmReporte.h"

#include "controls/Escritorio.h"
#include "controls/PanelReporte.h"
#include "core/Carpeta.h"
#include "platform/widgets/Look.h"

frmReporte::frmReporte(const QString& leyenda)
    : Forma("frmReporte", leyenda), panel_(new PanelReporte("Imprime el reporte obtenido.")) {
    Dimensiona(9915, 6495, kAjustable);
    panel_->setParent(this);
    connect(panel_->cmdImprimir, &QPushButton::clicked, webRep(), &platform::Browser::print);
    webRep()->navigate(Ruta("unmomento.htm"));
}

platform::Browser* frmReporte::webRep() const {
    return panel_->webRep;
}

void frmReporte::resizeEvent(QResizeEvent*) {
    // Made smaller than this, the window covers part of the page rather than squeeze it.
    if (BajoElMinimo(Interior({7440, 4000}))) return;
    panel_->setGeometry(rect().marginsRemoved(QMargins() + platform::twips(60)));
}

void frmReporte::done(int resultado) {
    if (!webRep()->isPrinting()) return Forma::done(resultado);
    connect(panel_, &PanelReporte::ImpresionTerminada, this, &QWidget::close, Qt::UniqueConnection);
}

frmReporte* MuestraReporte(const QString& leyenda, const QString& ruta) {
    auto* visor = new frmReporte(leyenda);
    // In a cascade, so that none hides the one before it.
    static int abiertos = 0;
    const int sangria = 120 + 390 * (abiertos++ % 5);
    visor->Coloca(sangria, sangria);
    MuestraHija(visor);
    visor->webRep()->navigate(ruta);
    return visor;
}
