/*
 * Draws the ribbon and turns mouse actions into signals. The Add methods fill modelo_; Refresh has
 * Acomoda turn it into acomodo_, the rectangles that painting and hit-testing both read, so
 * additions stay invisible until Refresh runs. Mouse events go through BlancoEn to a Blanco, kept
 * in senalado_ for the hover and in oprimido_ for the press, and Pulsa acts when the left button
 * is released on the target where it went down. Both hold indexes into acomodo_, which lose their
 * meaning once it is rebuilt.
 */
#include "admin/Ribbon.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "core/Fallo.h"
#include "platform/widgets/Look.h"

using namespace platform;

namespace {

constexpr int kCentrado = Qt::AlignCenter | Qt::TextDontClip;

QFont LetraDeTitulos() {
    return namedFont("Verdana", 9.75);
}

QFont LetraDeBotones() {
    return namedFont("Verdana", 6.75);
}

// The painter breaks a line at LF alone.
QString ParaPintar(QString leyenda) {
    return leyenda.remove('\r');
}

// The returned function carries its own QFontMetrics, so it does not depend on letra afterwards.
// Line breaks count: a caption of two lines measures two lines high.
MideTexto MedidaEn(const QFont& letra) {
    return
        [medidas = QFontMetrics(letra)](const QString& texto) { return medidas.size(0, ParaPintar(texto)); };
}

QString EnUnaLinea(QString texto) {
    return texto.replace("\r\n", " ");
}

template <class Elemento>
void Agrega(std::vector<Elemento>& elementos, size_t limite, Elemento nuevo) {
    // Tested before the push, so a refusal leaves the vector as it was: with a limit of 31, the
    // 32nd element throws.
    if (elementos.size() >= limite) throw Fallo("La cinta de comandos no tiene lugar para " + nuevo.id + ".");
    elementos.push_back(std::move(nuevo));
}

int IndiceEn(const auto& elementos, QPoint punto) {
    const auto hallado =
        std::ranges::find_if(elementos, [&](const auto& elemento) { return elemento.lugar.contains(punto); });
    return hallado == elementos.end() ? -1 : static_cast<int>(hallado - elementos.begin());
}

}  // namespace

Ribbon::Ribbon(const QString& nombre, QWidget* padre) : QWidget(padre) {
    setObjectName(nombre);
    setMouseTracking(true);
    Resize();
}

void Ribbon::Refresh() {
    acomodo_ = Acomoda(modelo_, MedidaEn(LetraDeTitulos()), MedidaEn(LetraDeBotones()));
    // The old indexes could point past the end of the new layout, or at another button.
    senalado_ = oprimido_ = {};
    update();
}

void Ribbon::Reset() {
    // Empties the tabs, categories, buttons and current tab but keeps the icon setting. The theme
    // and the image list are separate members and stay as they are.
    modelo_ = {.iconosCentrados = modelo_.iconosCentrados};
    Refresh();
}

void Ribbon::Resize() {
    setFixedHeight(twips(1740));
}

void Ribbon::AddTab(const QString& zID, const QString& zCaption) {
    Agrega(modelo_.pestanas, 31, {zID, EnUnaLinea(zCaption)});
    // The first tab added becomes the current one, so a freshly filled ribbon has a tab chosen.
    if (modelo_.pestanaActual.isEmpty()) modelo_.pestanaActual = zID;
}

void Ribbon::AddCat(const QString& zID, const QString& zTab, const QString& zCaption, bool zDlgButton) {
    Agrega(modelo_.categorias, 31, {zID, zTab, EnUnaLinea(zCaption), zDlgButton});
}

void Ribbon::AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption, int zPicture,
                       bool zMore, const QString& zToolTip) {
    if (zPicture < 1 || zPicture > imagenes_.size()) throw Fallo("Falta la imagen del botón " + zID + ".");
    // The backslash and "n" inside "Hoja de\nAsistencias" become CR LF in the caption, and
    // EnUnaLinea then makes the tool tip "Hoja de Asistencias".
    const QString leyenda = QString(zCaption).replace("\\n", "\r\n");
    const QString ayuda = EnUnaLinea(zToolTip.isEmpty() ? leyenda : zToolTip);
    Agrega(modelo_.botones, 91, {zID, zSubCat, leyenda, ayuda, imagenes_[zPicture - 1], zMore});
}

void Ribbon::Theme(int New_Theme) {
    tema_ = TemaRibbon(New_Theme);
    update();
    // The host may paint with this theme through LoadBackground, BackColor or Tema, so it is
    // redrawn too.
    if (parentWidget()) parentWidget()->update();
}

Ribbon::Blanco Ribbon::BlancoEn(QPoint punto) const {
    if (!rect().contains(punto)) return {};
    const int grupo = IndiceEn(acomodo_.grupos, punto);
    // The group is tested first, because an index of -1 would read outside grupos.
    return {IndiceEn(acomodo_.pestanas, punto), grupo, IndiceEn(acomodo_.botones, punto),
            grupo >= 0 && acomodo_.grupos[grupo].lugarLanzador.contains(punto)};
}

void Ribbon::Senala(const Blanco& blanco) {
    // exchange stores the new target and returns the old one, so moving about inside one button
    // causes no repaint.
    if (std::exchange(senalado_, blanco) != blanco) update();
}

// Each signal carries copies, because its receiver may rebuild the ribbon.
void Ribbon::Pulsa(const Blanco& blanco) {
    if (blanco.pestana >= 0) {
        // Copied out because Refresh replaces acomodo_. The signal goes last, so its receiver
        // finds the new tab already laid out.
        const ModeloRibbon::Pestana pestana = acomodo_.pestanas[blanco.pestana];
        modelo_.pestanaActual = pestana.id;
        Refresh();
        emit TabClick(pestana.id, pestana.leyenda);
    } else if (blanco.boton >= 0) {
        emit ButtonClick(acomodo_.botones[blanco.boton].id, acomodo_.botones[blanco.boton].leyenda);
    } else if (blanco.lanzador) {
        emit CatClick(acomodo_.grupos[blanco.grupo].id, acomodo_.grupos[blanco.grupo].leyenda);
    }
}

bool Ribbon::event(QEvent* evento) {
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    const auto* peticion = static_cast<QHelpEvent*>(evento);
    if (const int i = BlancoEn(peticion->pos()).boton; i >= 0) {
        QToolTip::showText(peticion->globalPos(), acomodo_.botones[i].ayuda, this, acomodo_.botones[i].lugar);
    }
    return true;
}

void Ribbon::mouseMoveEvent(QMouseEvent* evento) {
    Senala(BlancoEn(evento->pos()));
}

void Ribbon::mousePressEvent(QMouseEvent* evento) {
    senalado_ = oprimido_ = BlancoEn(evento->pos());
    update();
}

void Ribbon::mouseReleaseEvent(QMouseEvent* evento) {
    const Blanco oprimido = std::exchange(oprimido_, {});
    update();
    // Dragging off the target before letting go cancels the click. A Refresh in between empties
    // oprimido_, and Pulsa does nothing with an empty target.
    if (evento->button() == Qt::LeftButton && oprimido == BlancoEn(evento->pos())) Pulsa(oprimido);
}

void Ribbon::leaveEvent(QEvent*) {
    Senala({});
}

void Ribbon::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // The body fills the whole widget, so it has to come first; groups are drawn before buttons so
    // that the buttons end up on top. The fonts are the ones Refresh measured with.
    tema_.Pinta(pintor, TemaRibbon::kCuerpo, rect());
    pintor.setFont(LetraDeTitulos());
    PintaPestanas(pintor);
    PintaGrupos(pintor);
    pintor.setFont(LetraDeBotones());
    PintaBotones(pintor);
}

void Ribbon::PintaPestanas(QPainter& pintor) const {
    for (int i = 0; i < std::ssize(acomodo_.pestanas); ++i) {
        const auto& pestana = acomodo_.pestanas[i];
        const bool elegida = pestana.id == modelo_.pestanaActual;
        if (elegida || i == senalado_.pestana) {
            tema_.Pinta(pintor, elegida ? TemaRibbon::kPestanaElegida : TemaRibbon::kPestanaSenalada,
                        pestana.lugar);
        }
        pintor.setPen(fromColorNumber(elegida ? tema_.colores().pestanaElegida : tema_.colores().pestana));
        pintor.drawText(pestana.lugar.adjusted(0, 2, 0, 0), kCentrado, pestana.leyenda);
    }
}

void Ribbon::PintaGrupos(QPainter& pintor) const {
    pintor.setPen(fromColorNumber(tema_.colores().grupo));
    for (int i = 0; i < std::ssize(acomodo_.grupos); ++i) {
        const auto& grupo = acomodo_.grupos[i];
        const bool senalado = i == senalado_.grupo;
        tema_.Pinta(pintor, senalado ? TemaRibbon::kGrupoSenalado : TemaRibbon::kGrupo, grupo.lugar);
        pintor.drawText(grupo.lugarLeyenda.translated(0, 2), kCentrado, grupo.leyenda);
        if (!grupo.conLanzador) continue;
        // This look is used for the hovered group alone, since senalado_.lanzador says nothing
        // about the others.
        const auto encendido =
            senalado_.lanzador ? TemaRibbon::kLanzadorSenalado : TemaRibbon::kLanzadorEnGrupoSenalado;
        tema_.Pinta(pintor, senalado ? encendido : TemaRibbon::kLanzador, grupo.lugarLanzador);
    }
}

void Ribbon::PintaBotones(QPainter& pintor) const {
    pintor.setPen(fromColorNumber(tema_.colores().boton));
    for (int i = 0; i < std::ssize(acomodo_.botones); ++i) {
        const auto& boton = acomodo_.botones[i];
        const bool senalado = i == senalado_.boton;
        // Pressed wins over hovered, and lasts while the pointer is dragged off, since a move does
        // not change oprimido_.
        if (i == oprimido_.boton) {
            tema_.Pinta(pintor, TemaRibbon::kBotonOprimido, boton.lugar);
        } else if (senalado) {
            tema_.Pinta(pintor, TemaRibbon::kBotonSenalado, boton.lugar);
        }
        boton.icono.paint(&pintor, boton.lugarIcono);
        pintor.drawText(boton.lugarLeyenda, kCentrado, ParaPintar(boton.leyenda));
        if (!boton.conFlecha) continue;
        tema_.Pinta(pintor, senalado ? TemaRibbon::kFlechaSenalada : TemaRibbon::kFlecha, boton.lugarFlecha);
    }
}
