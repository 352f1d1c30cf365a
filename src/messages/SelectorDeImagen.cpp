#include "messages/SelectorDeImagen.h"

#include <QGridLayout>
#include <QImageReader>

#include "controls/Controles.h"
#include "controls/Listas.h"
#include "core/Carpeta.h"
#include "core/Texto.h"
#include "platform/files/Files.h"
#include "platform/widgets/Look.h"

using platform::twips;

namespace {

// Null when the file is no picture.
QPixmap Miniatura(const QString& ruta, QSize tamano) {
    const std::unique_ptr<QFile> archivo = platform::openFile(ruta);
    QImageReader lector(archivo.get());
    lector.setDecideFormatFromContent(true);
    lector.setScaledSize(tamano);
    return QPixmap::fromImage(lector.read());
}

}  // namespace

SelectorDeImagen::SelectorDeImagen(const QString& etiqueta, QSize vista)
    : lstImagen(Nuevo<QListWidget>("lstImagen")),
      imgImagen(Nuevo<QLabel>("imgImagen")),
      lblImagen(NuevaEtiqueta({}, "lblImagen")) {
    LlenaListaImagenes(lstImagen);
    lstImagen->sortItems();
    lstImagen->setMinimumSize(twips(2115, 1035));
    lstImagen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lstImagen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imgImagen->setFixedSize(twips(vista.width(), vista.height()));
    imgImagen->setFrameShape(QFrame::StyledPanel);
    imgImagen->setScaledContents(true);
    lblImagen->setParent(this);
    lblImagen->hide();

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins({});
    rejilla->addWidget(NuevaEtiqueta(etiqueta), 0, 0, 1, 2);
    rejilla->addWidget(lstImagen, 1, 0);
    rejilla->addWidget(imgImagen, 1, 1, Qt::AlignBottom);
    rejilla->setRowStretch(1, 1);

    // Not the current item, which moves to the first entry when the list merely gets the focus.
    connect(lstImagen, &QListWidget::itemSelectionChanged, this, [this] {
        if (const auto elegidas = lstImagen->selectedItems(); !elegidas.empty()) Muestra(elegidas[0]->text());
    });
}

void SelectorDeImagen::Nombre(const QString& nombre) {
    // A folder may hold names that differ only in case.
    if (const auto exactas = lstImagen->findItems(nombre, Qt::MatchExactly); !exactas.empty()) {
        lstImagen->setCurrentItem(exactas[0]);
    } else if (!SeleccionaTexto(lstImagen, nombre)) {
        lstImagen->setCurrentRow(-1);
        lstImagen->scrollToTop();
        imgImagen->clear();
        lblImagen->setText(nombre);
    }
}

void SelectorDeImagen::Muestra(const QString& nombre) {
    lblImagen->setText(Recorta(nombre));
    const QSize tamano = imgImagen->size() * devicePixelRatio();
    imgImagen->setPixmap(nombre.isEmpty() ? QPixmap() : Miniatura(RutaEn(kCarpetaImagenes, nombre), tamano));
}
