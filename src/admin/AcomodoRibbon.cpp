/*
 * Works out the place of each tab, group and button of a ribbon without painting anything. Acomoda
 * lays out the tabs and then the groups of the current tab, moving an x to the right by the width
 * of each piece. DrawCats places the buttons of a group before the group itself, whose width
 * depends on them. Text is measured by the caller's functions, so the layout follows the fonts in
 * use.
 */
#include "admin/AcomodoRibbon.h"

#include "platform/widgets/Look.h"

using platform::twips;

namespace {

constexpr int kAltoPestana = twips(360);
constexpr int kLadoPestana = twips(150);
constexpr int kAltoGrupo = twips(1335);
constexpr int kIzquierdaGrupo = twips(60);
constexpr int kDerechaGrupo = twips(75);
constexpr int kArribaBoton = twips(420);
constexpr int kAltoBoton = twips(990);
constexpr int kLadoBoton = twips(45);
constexpr int kEntreBotones = twips(30);
constexpr QSize kIcono = twips(480, 480);
constexpr QSize kLanzador = twips(225, 210);
constexpr QSize kFlecha = twips(75, 60);

void DrawTabs(const ModeloRibbon& modelo, const MideTexto& mide, AcomodoRibbon& acomodo) {
    int x = twips(90);
    for (const auto& pestana : modelo.pestanas) {
        // Equal padding on both sides of the caption; the next tab starts where this one ends.
        const int ancho = mide(pestana.leyenda).width() + 2 * kLadoPestana;
        acomodo.pestanas.push_back({pestana, {x, 0, ancho, kAltoPestana}});
        x += ancho;
    }
}

AcomodoRibbon::Boton Coloca(const ModeloRibbon::Boton& boton, int x, QSize leyenda, bool centrado) {
    // The button is as wide as the wider of icon and caption, and each part is centred on that
    // width: an icon of 32 over a caption of 50 starts 9 pixels in.
    const int interior = std::max(kIcono.width(), leyenda.width());
    const auto alCentro = [&](int y, QSize tamano) {
        return QRect({x + kLadoBoton + (interior - tamano.width()) / 2, y}, tamano);
    };
    // The height that icon and caption leave free, less half a line when there is an arrow. When
    // centred, half of it goes above the icon; otherwise the icon sits at a fixed distance from
    // the top.
    const int sobra =
        kAltoBoton - kIcono.height() - leyenda.height() - (boton.conFlecha ? leyenda.height() / 2 : 0);
    const int arribaIcono = kArribaBoton + (centrado ? sobra / 2 : twips(90));
    const int arribaLeyenda = arribaIcono + kIcono.height();
    // Centres the arrow in a strip as high as the caption, just below it.
    const int arribaFlecha = arribaLeyenda + leyenda.height() + (leyenda.height() - kFlecha.height()) / 2;
    return {boton,
            {x, kArribaBoton, interior + 2 * kLadoBoton, kAltoBoton},
            alCentro(arribaIcono, kIcono),
            alCentro(arribaLeyenda, leyenda),
            boton.conFlecha ? alCentro(arribaFlecha, kFlecha) : QRect()};
}

// Returns the width of the row.
int DrawButtons(const ModeloRibbon& modelo, const QString& zCatID, int zLeft, const MideTexto& mide,
                AcomodoRibbon& acomodo) {
    int x = zLeft;
    for (const auto& boton : modelo.botones) {
        if (boton.categoria != zCatID) continue;
        acomodo.botones.push_back(Coloca(boton, x, mide(boton.leyenda), modelo.iconosCentrados));
        x += acomodo.botones.back().lugar.width() + kEntreBotones;
    }
    // Takes off the gap that follows the last button. A category without buttons gives a negative
    // width, which DrawCats discards by taking the larger of it and the caption's.
    return x - zLeft - kEntreBotones;
}

void DrawCats(const ModeloRibbon& modelo, const MideTexto& titulo, const MideTexto& leyendaDeBoton,
              AcomodoRibbon& acomodo) {
    int x = twips(120);
    for (const auto& categoria : modelo.categorias) {
        // A category without a tab is left out even when no tab is current, as the two empty names
        // would otherwise be equal.
        if (categoria.pestana.isEmpty() || categoria.pestana != modelo.pestanaActual) continue;
        const int izquierda = x + kIzquierdaGrupo;
        const int fila = DrawButtons(modelo, categoria.id, izquierda, leyendaDeBoton, acomodo);
        const QSize leyenda = titulo(categoria.leyenda);
        // The line under the buttons has to hold the caption and, if there is one, the launcher,
        // so either it or the row may set the group's width.
        const int pie = leyenda.width() + (categoria.conLanzador ? kLanzador.width() : 0);
        const int derecha = izquierda + std::max(pie, fila);
        const QPoint lanzador(derecha - kLanzador.width() + twips(15), twips(1425));
        // The caption is centred under the buttons only when that line is narrower than the row:
        // 40 under 100 starts 30 in. Otherwise it starts at the left, leaving the launcher its
        // room.
        acomodo.grupos.push_back(
            {categoria,
             {x, kAltoPestana, derecha + kDerechaGrupo - x, kAltoGrupo},
             {{izquierda + (pie < fila ? (fila - leyenda.width()) / 2 : 0), twips(1400)}, leyenda},
             categoria.conLanzador ? QRect(lanzador, kLanzador) : QRect()});
        x = derecha + kDerechaGrupo;
    }
}

}  // namespace

AcomodoRibbon Acomoda(const ModeloRibbon& modelo, const MideTexto& titulo, const MideTexto& leyendaDeBoton) {
    AcomodoRibbon acomodo;
    DrawTabs(modelo, titulo, acomodo);
    DrawCats(modelo, titulo, leyendaDeBoton, acomodo);
    return acomodo;
}
