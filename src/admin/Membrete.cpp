/*
 * Makes styled labels and arranges them on a grid. NuevoMembrete joins a logo and a site label,
 * which both open the web site when clicked, with the version and the product's names, while
 * Rotula gives each text its font and colour. The band is created without a parent, so the caller
 * must place it in a layout or delete it.
 */
#include "admin/Membrete.h"

#include <QGridLayout>

#include "controls/Controles.h"
#include "controls/EtiquetaPulsable.h"
#include "core/Globales.h"
#include "core/Producto.h"
#include "platform/widgets/Look.h"

using namespace platform;

QLabel* Rotula(QLabel* etiqueta, double puntos, const QColor& color) {
    etiqueta->setFont(namedFont("Verdana", puntos, true));
    setTextColor(etiqueta, color);
    return etiqueta;
}

QWidget* NuevoMembrete() {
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
    // Spans two rows beside the maker and the site, and is aligned to the top so that the number
    // stays right under its heading.
    rejilla->addWidget(Rotula(NuevaEtiqueta(kVersion, "lblVersion"), 14.25), 1, 1, 2, 1, Qt::AlignTop);
    rejilla->addWidget(Rotula(NuevaEtiqueta(kProducto), 10.5, Qt::darkBlue), 0, 2);
    rejilla->addWidget(Rotula(NuevaEtiqueta(kFabricante), 8.25, Qt::darkGreen), 1, 2);
    rejilla->addWidget(Rotula(sitio, 8.25, Qt::red), 2, 2);
    // Spare width goes to the product column, so the logo and version columns stay tight.
    rejilla->setColumnStretch(2, 1);
    return banda;
}

QLabel* NuevaEtiquetaDeEmpresa() {
    QLabel* lblEmpresa = Rotula(NuevaEtiqueta(gsEmpresa, "lblEmpresa"), 9.75, Qt::darkGreen);
    lblEmpresa->setAlignment(Qt::AlignCenter);
    lblEmpresa->setWordWrap(true);
    return lblEmpresa;
}
