/*
 * Shows a photo in a resizable window and builds the framed label that shows it. The picture is
 * stretched to the label, without keeping its proportions.
 */
#include "reports/frmFoto.h"

#include "controls/Controles.h"
#include "platform/widgets/Look.h"

using platform::twips;

QLabel* NuevoCuadroDeFoto() {
    QLabel* cuadro = NuevaEtiqueta({}, "imgFoto");
    cuadro->setFrameStyle(QFrame::Box);
    cuadro->setScaledContents(true);
    return cuadro;
}

frmFoto::frmFoto(const QPixmap& foto, QWidget* padre)
    : Forma("frmFoto", "Fotografía del registro efectuado.", padre) {
    Dimensiona(5565, 4980, kAjustable);
    // The label was created without a parent; from here on the window owns it.
    imgFoto->setParent(this);
    imgFoto->setPixmap(foto);
}

void frmFoto::resizeEvent(QResizeEvent*) {
    // In a very small window the label keeps its last size.
    if (std::min(width(), height()) < twips(1000)) return;
    imgFoto->setGeometry(rect().marginsRemoved(QMargins() + twips(60)));
}
