/*
 * Draws a label's text itself instead of leaving it to QLabel, choosing the letter size at each
 * paint. One Parrafo lays the text out at one width and size; the search for a size, the measuring
 * in AltoPara and the painting all go through it, so a height measured is a height drawn. Viste
 * must set the font in pixels, because the search starts from pixelSize(), which is -1 for a font
 * set in points.
 */
#include "terminal/Rotulo.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// A label's text broken into lines.
class Parrafo {
public:
    Parrafo(const QLabel& etiqueta, int ancho, int pixeles) {
        QFont letra = etiqueta.font();
        letra.setPixelSize(pixeles);
        QTextOption opciones(etiqueta.alignment() & Qt::AlignHorizontal_Mask);
        opciones.setWrapMode(etiqueta.wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                 : QTextOption::NoWrap);
        // QTextLayout breaks at a line separator, not at '\n'. Dropping '\r' first makes "\r\n"
        // one break.
        const QString texto = etiqueta.text().trimmed().remove('\r').replace('\n', QChar::LineSeparator);
        lineas_.setText(texto);
        lineas_.setFont(letra);
        lineas_.setTextOption(opciones);
        lineas_.beginLayout();
        for (QTextLine linea = lineas_.createLine(); linea.isValid(); linea = lineas_.createLine()) {
            linea.setLineWidth(ancho);
            linea.setPosition(QPointF(0, alto_));
            alto_ += qCeil(linea.height());
            // A line that stops inside "ABCDEF" after "ABC" has fin = 3: a letter before, no space
            // after, so a word was split. A break after a hyphen does not count.
            const int fin = linea.textStart() + linea.textLength();
            const bool partePalabra =
                fin < texto.size() && texto[fin - 1].isLetterOrNumber() && !texto[fin].isSpace();
            if (partePalabra || linea.naturalTextWidth() > ancho) holgado_ = false;
        }
        lineas_.endLayout();
    }

    int Alto() const { return alto_; }
    // No word had to be split or cut.
    bool Holgado() const { return holgado_; }
    void Dibuja(QPainter& pintor, QPoint lugar) const { lineas_.draw(&pintor, lugar); }

private:
    QTextLayout lineas_;
    int alto_ = 0;
    bool holgado_ = true;
};

int LetraQueCabe(const QLabel& etiqueta, QSize lugar) {
    int pixeles = etiqueta.font().pixelSize();
    // From 12 pixels this tries 12, 11 and 10, then returns 9 untested, so at the minimum size the
    // text may still overflow.
    for (; pixeles > Rotulo::kLetraMinima; --pixeles) {
        const Parrafo parrafo(etiqueta, lugar.width(), pixeles);
        if (parrafo.Holgado() && parrafo.Alto() <= lugar.height()) break;
    }
    return pixeles;
}

}  // namespace

Rotulo::Rotulo(const QString& nombre, QWidget* padre, Qt::Alignment alineacion) : QLabel(padre) {
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
    setAlignment(alineacion);
    setWordWrap(true);
    Pinta(Qt::black);
}

void Rotulo::Pinta(const QColor& texto, const QColor& fondo) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Window, fondo);
    setPalette(paleta);
}

void Rotulo::Viste(const QFont& letra, int margen, int radio) {
    setFont(letra);
    setContentsMargins(margen, margen / 2, margen, margen / 2);
    radio_ = radio;
}

int Rotulo::AltoPara(int ancho, int pixeles) const {
    const QMargins margen = contentsMargins();
    // The text wraps between the side margins, and the upper and lower ones are added back, so the
    // result compares directly with height().
    return Parrafo(*this, ancho - margen.left() - margen.right(), pixeles).Alto() + margen.top() +
           margen.bottom();
}

void Rotulo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(palette().window());
    pintor.drawRoundedRect(rect(), radio_, radio_);

    const QRect lugar = contentsRect();
    const Parrafo parrafo(*this, lugar.width(), LetraQueCabe(*this, lugar.size()));
    // With 40 pixels of room and 24 of text, 16 are spare and the text starts 8 down. Text taller
    // than the room starts at the top, so its beginning is what shows.
    const int sobra = alignment() & Qt::AlignVCenter ? std::max(0, lugar.height() - parrafo.Alto()) : 0;
    pintor.setPen(palette().color(QPalette::WindowText));
    parrafo.Dibuja(pintor, lugar.topLeft() + QPoint(0, sobra / 2));
}
