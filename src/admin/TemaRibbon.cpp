/*
 * Supplies the ribbon's colours and artwork from three fixed themes. Pinta looks a piece up in
 * kRecortes and cuts it out of the theme's sheet, which is rendered on first use into lamina_ and
 * shared by later calls. The constructor brings numero_ within range, so the other methods index
 * kTemas without checking it.
 */
#include "admin/TemaRibbon.h"

#include <qdrawutil.h>

#include <QImageReader>
#include <QPainter>
#include <QtMath>
#include <array>

namespace {

struct Tema {
    const char* nombre;
    TemaRibbon::Colores colores;
};

constexpr std::array<Tema, 3> kTemas{{
    {"BLACK", {0xFFFFFF, 0xFFFFFF, 0x000000, 0x80000008, 0x464646, 0xFFFFFF}},
    {"BLUE", {0xB86A3E, 0x8B4215, 0x8B4215, 0x8B4215, 0xDAB08E, 0x8B4215}},
    {"SILVER", {0x6A625C, 0x6A625C, 0x6A625C, 0x6A625C, 0xDDD4D0, 0x6A625C}},
}};

// Where each piece lies on a theme's sheet, in the order of Pieza, and how wide its two ends are.
struct Recorte {
    QRect lugar;
    int extremo;
};

// A Pieza value is the row number: kBotonSenalado is 5 and takes the sixth row. A change to the
// enum needs the same change here.
constexpr std::array<Recorte, 12> kRecortes{{
    {{0, 0, 30, 116}, 7},
    {{40, 0, 30, 89}, 5},
    {{80, 0, 30, 89}, 5},
    {{120, 0, 30, 24}, 10},
    {{120, 30, 30, 24}, 10},
    {{160, 0, 30, 66}, 4},
    {{200, 0, 30, 66}, 4},
    {{120, 70, 15, 14}, 0},
    {{140, 70, 15, 14}, 0},
    {{160, 70, 15, 14}, 0},
    {{120, 90, 5, 4}, 0},
    {{140, 90, 5, 4}, 0},
}};

}  // namespace

TemaRibbon::TemaRibbon(int numero) : numero_(numero >= 0 && numero < std::ssize(kTemas) ? numero : 0) {}

const TemaRibbon::Colores& TemaRibbon::colores() const {
    return kTemas[numero_].colores;
}

QPixmap TemaRibbon::Fondo() const {
    return QPixmap(QString(":/temas/%1/fondo.svg").arg(kTemas[numero_].nombre));
}

void TemaRibbon::Pinta(QPainter& pintor, Pieza pieza, const QRect& lugar) const {
    // Rounded up to a whole number: a ratio of 1.25 gives 2, and the sheet is rendered at twice
    // its size.
    const int densidad = qCeil(pintor.device()->devicePixelRatio());
    if (lamina_.isNull() || lamina_.devicePixelRatio() != densidad) {
        QImageReader lector(QString(":/temas/%1/piezas.svg").arg(kTemas[numero_].nombre));
        lector.setScaledSize(lector.size() * densidad);
        lamina_ = QPixmap::fromImageReader(&lector);
        lamina_.setDevicePixelRatio(densidad);
    }
    const auto& [origen, extremo] = kRecortes[pieza];
    const QMargins extremos(extremo, 0, extremo, 0);
    // At density 2, the piece at 160, 0 sized 30 by 66 is read from 320, 0 sized 60 by 132.
    qDrawBorderPixmap(&pintor, lugar, extremos, lamina_,
                      QRect(origen.topLeft() * densidad, origen.size() * densidad), extremos);
}
