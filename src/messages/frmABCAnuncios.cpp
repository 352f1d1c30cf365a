#include "messages/frmABCAnuncios.h"

#include <QGridLayout>

#include "controls/usrFrame.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCAnuncios",
        .tamano = {7440, 3540},
        .tabla = "ANUNCIOS",
        .llave = "idAnuncio",
        .textos = TextosDe("anuncio", "Anuncio"),
    };
}

}  // namespace

frmABCAnuncios::frmABCAnuncios(QWidget* padre) : DialogoDeTexto(Datos(), padre) {
    auto* marco = new usrFrame;
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(NuevaEtiqueta("Título del anuncio:"), 0, 0, Qt::AlignRight);
    // As wide as the row allows: a title of 50 characters would not show whole in any case.
    rejilla->addWidget(Liga("cTitulo", NuevaCaja("txtTitulo", 50)), 0, 1, 1, 3);
    rejilla->addWidget(Activar("Activar el anuncio."), 0, 4, Qt::AlignRight);
    rejilla->addWidget(NuevaEtiqueta("Anuncio:"), 1, 0, Qt::AlignRight);
    rejilla->addWidget(Liga("cAnuncio", NuevaCaja("txtAnuncio", 80)), 1, 1, 1, 4);
    rejilla->addWidget(NuevaEtiqueta("Pie del anuncio:"), 2, 0, Qt::AlignRight);
    rejilla->addWidget(Liga("cPie", NuevaCaja("txtPie", 50)), 2, 1, 1, 2);
    rejilla->addWidget(Vigencia(), 2, 3, 2, 2, Qt::AlignRight | Qt::AlignTop);
    rejilla->addWidget(Imagen("Imágen del anuncio:", {735, 675}), 3, 0, 3, 2);
    rejilla->addWidget(Color("iFondo", "lblFondo", "Color del fondo."), 4, 2, 1, 2);
    rejilla->addWidget(Color("iTitulo", "lblTitulo", "Color del título."), 5, 2, 1, 2);
    rejilla->addWidget(Color("iAnuncio", "lblAnuncio", "Color del anuncio."), 4, 4);
    rejilla->addWidget(Color("iPie", "lblPie", "Color del pie."), 5, 4);
    rejilla->setColumnMinimumWidth(2, platform::twips(600));
    Presenta(marco);
}
