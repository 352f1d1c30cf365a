/*
 * Lays a grid out on paper and paints it page by page. DibujaPaginas picks the visible columns and
 * the orientation, then Paginas splits the columns into groups that lie side by side, wraps the
 * text of each row to the final widths, and fits rows to the page height. One batch of rows is
 * painted for every group before the next batch is taken. siguiente_ and pendiente_ carry the
 * position between batches, so a Paginas object serves for a single run of Dibuja.
 */
#include "controls/PaginasDeRejilla.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <array>
#include <span>

#include "core/Fallo.h"

using namespace platform;

namespace {

// Lengths are the grid's own pixels, printed a little smaller than a screen shows them.
constexpr double kPixelesPorPulgada = 120;
// Space between a cell's border and its text, on every side; widths and heights count it twice.
constexpr double kRelleno = 3;
constexpr double kSeparacion = 10;
const QColor kFondoDeTitulos(0xE4E4E4);

// `indice` is the column's number in the grid, which differs from its place here once a hidden
// column has been skipped. `ancho` includes the padding.
struct Columna {
    int indice;
    double ancho;
    Qt::Alignment alineacion;
};
using Columnas = std::vector<Columna>;

struct Celda {
    GridCell estilo;
    QStringList lineas;
};

// The cells go by the grid's column numbers. A row taller than a page is printed in several of these.
struct Renglon {
    std::vector<Celda> celdas;
    qsizetype primeraLinea = 0;
    qsizetype lineas = 1;
};

// The left, centre and right parts of each line of a header or footer.
using Leyenda = std::vector<std::array<QString, 3>>;

// "/lA//B/r/p" on page 3 gives "A/B" on the left and "3" on the right. A slash before any other
// character, or at the very end, is printed as it stands. Each new line starts again on the left.
Leyenda Interpreta(const QString& codigos, int pagina) {
    Leyenda lineas(1);
    qsizetype parte = 0;
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        const QChar codigo = codigos[i] == '/' && i + 1 < codigos.size() ? codigos[i + 1] : QChar();
        if (!QStringView(u"lcrpn/").contains(codigo)) {
            lineas.back()[parte] += codigos[i];
            continue;
        }
        ++i;
        switch (codigo.unicode()) {
            case 'p': lineas.back()[parte] += QString::number(pagina); break;
            case '/': lineas.back()[parte] += '/'; break;
            case 'n': lineas.emplace_back(), parte = 0; break;
            default: parte = QStringView(u"lcr").indexOf(codigo);
        }
    }
    // An empty last line is dropped, so an empty text takes no height and a final "/n" adds none.
    if (lineas.back() == Leyenda::value_type()) lineas.pop_back();
    return lineas;
}

QFont Letra(QFont letra, bool negrita) {
    letra.setBold(negrita);
    // Hinted widths hold only at the size of the screen.
    letra.setHintingPreference(QFont::PreferNoHinting);
    return letra;
}

QStringList Acomoda(QString texto, const QFont& letra, double ancho) {
    while (texto.endsWith('\r') || texto.endsWith('\n')) texto.chop(1);
    // QTextLayout breaks lines at LineSeparator and not at "\n". The separators are removed again
    // from the lines returned.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\n', QChar::LineSeparator);
    QTextLayout parrafo(texto, letra);
    QTextOption corte;
    corte.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    parrafo.setTextOption(corte);
    parrafo.beginLayout();
    QStringList lineas;
    for (QTextLine linea = parrafo.createLine(); linea.isValid(); linea = parrafo.createLine()) {
        linea.setLineWidth(ancho);
        lineas << texto.mid(linea.textStart(), linea.textLength()).remove(QChar::LineSeparator);
    }
    return lineas;
}

// A column narrower than this would break a figure or a date in two.
double AnchoMinimo(const Grid& rejilla, int columna) {
    QString larga;
    for (int renglon = 0; renglon < rejilla.rowCount(); ++renglon) {
        const QString texto = rejilla.text(renglon, columna);
        // Longest by number of characters. Texts with a space or a line break are passed over
        // because they can wrap, and titles are not counted, so a title may wrap too.
        if (texto.size() > larga.size() && !texto.contains(' ') && !texto.contains('\n')) larga = texto;
    }
    // Measured in bold, so that the figure also fits when its cell is bold.
    return QFontMetricsF(Letra(rejilla.font(), true)).horizontalAdvance(larga) + 2 * kRelleno + 1;
}

Columnas Visibles(const Grid& rejilla) {
    Columnas columnas;
    for (int c = 0; c < rejilla.columnCount(); ++c) {
        if (rejilla.isColumnHidden(c)) continue;
        columnas.push_back({c, std::max<double>(rejilla.designedWidth(c), AnchoMinimo(rejilla, c)),
                            rejilla.cells().columns()[c].alignment});
    }
    return columnas;
}

double Ancho(const Columnas& columnas) {
    double ancho = 0;
    for (const Columna& columna : columnas) ancho += columna.ancho;
    return ancho;
}

// The columns of each of the pages that lie side by side. When one page is enough, they fill its width.
std::vector<Columnas> Reparte(const Columnas& columnas, size_t repetidas, double ancho) {
    Columnas fijas(columnas.begin(), columnas.begin() + std::min(repetidas, columnas.size()));
    // Repeated columns that would take over half the page are not repeated; they are then shared
    // out like the rest.
    if (Ancho(fijas) > ancho / 2) fijas.clear();
    std::vector<Columnas> grupos{fijas};
    for (const Columna& columna : std::span(columnas).subspan(fijas.size())) {
        // The size check makes each page take at least one column of its own, even one that is too
        // wide; otherwise a page with only the repeated columns would come out.
        if (Ancho(grupos.back()) + columna.ancho > ancho && grupos.back().size() > fijas.size()) {
            grupos.push_back(fijas);
        }
        grupos.back().push_back(columna);
        // A column wider than the room beside the repeated ones is narrowed to it, and its text
        // wraps.
        grupos.back().back().ancho = std::min(columna.ancho, ancho - Ancho(fijas));
    }
    if (grupos.size() == 1) {
        const double holgura = ancho / Ancho(grupos.front());
        for (Columna& columna : grupos.front()) columna.ancho *= holgura;
    }
    return grupos;
}

// Measures in the layout's units: a printable width of 7.5 inches gives 900.
QSizeF Area(const QPrinter& papel) {
    return papel.pageLayout().paintRect(QPageLayout::Inch).size() * kPixelesPorPulgada;
}

class Paginas {
public:
    // The initialisers lean on one another: interlinea_ needs letras_, grupos_ needs area_, and
    // titulos_ calls Compone, which reads rejilla_, letras_ and grupos_. They run in the order in
    // which the members are declared, so that order must be kept.
    Paginas(QPrinter& papel, const Grid& rejilla, const Impresion& impresion, const Columnas& columnas)
        : papel_(papel),
          rejilla_(rejilla),
          impresion_(impresion),
          area_(Area(papel)),
          letras_{Letra(rejilla.font(), false), Letra(rejilla.font(), true)},
          interlinea_(QFontMetricsF(letras_[0]).height()),
          grupos_(Reparte(columnas, impresion.columnasRepetidas, area_.width())),
          titulos_(Compone([&](int c) {
              return GridCell{rejilla.cells().columns()[c].header, {}, kFondoDeTitulos, true};
          })) {}

    // Throws when the painter or a new page fails, and returns false as soon as `sigue` does; the
    // painter is then closed by its destructor.
    bool Dibuja(const std::function<bool(int)>& sigue) {
        Comprueba(pintor_.begin(&papel_));
        // At 1200 dots per inch the scale is 10, so all drawing below can use the layout's units.
        const double escala = papel_.resolution() / kPixelesPorPulgada;
        pintor_.scale(escala, escala);
        // The body runs at least once, so a grid without rows still prints a page with its titles.
        do {
            const std::vector<Renglon> renglones = TomaLosQueCaben();
            for (const Columnas& grupo : grupos_) {
                // Asked before every page. The number counts rows already taken from the grid,
                // including one that may still be waiting in pendiente_.
                if (!sigue(siguiente_)) return false;
                DibujaPagina(grupo, renglones);
            }
        } while (pendiente_ || siguiente_ < rejilla_.rowCount());
        Comprueba(pintor_.end());
        return true;
    }

private:
    static void Comprueba(bool bien) {
        if (!bien) throw Fallo("No se lograron generar las páginas.");
    }

    double Alto(const Renglon& renglon) const { return renglon.lineas * interlinea_ + 2 * kRelleno; }
    double Alto(const QString& leyenda) const { return Interpreta(leyenda, 0).size() * interlinea_; }

    // Wraps at the widths in grupos_, because Reparte may have stretched or narrowed them. Cells
    // of hidden columns stay empty. The row becomes as tall as its longest cell. A repeated column
    // is composed once per group, with the same result.
    Renglon Compone(const std::function<GridCell(int columna)>& celdaDe) const {
        Renglon renglon{std::vector<Celda>(rejilla_.columnCount())};
        for (const Columnas& grupo : grupos_) {
            for (const Columna& columna : grupo) {
                Celda& celda = renglon.celdas[columna.indice];
                celda.estilo = celdaDe(columna.indice);
                celda.lineas =
                    Acomoda(celda.estilo.text, letras_[celda.estilo.bold], columna.ancho - 2 * kRelleno);
                renglon.lineas = std::max(renglon.lineas, celda.lineas.size());
            }
        }
        return renglon;
    }

    // Takes rows until one does not fit. That one stays in pendiente_, already wrapped, and opens
    // the next page. It is cut only when it is first on its page, because then no other page would
    // offer more room.
    std::vector<Renglon> TomaLosQueCaben() {
        double libre = area_.height() - Alto(impresion_.encabezado) - Alto(impresion_.pie) - 2 * kSeparacion -
                       Alto(titulos_);
        std::vector<Renglon> renglones;
        while (pendiente_ || siguiente_ < rejilla_.rowCount()) {
            if (!pendiente_) {
                pendiente_ = Compone([&](int c) { return rejilla_.cells().cell(siguiente_, c); });
                ++siguiente_;
            }
            if (Alto(*pendiente_) > libre) {
                if (renglones.empty()) renglones.push_back(CortaElPendiente(libre));
                break;
            }
            libre -= Alto(*pendiente_);
            // Emptying pendiente_ here is what makes the next turn compose a new row.
            renglones.push_back(*std::exchange(pendiente_, std::nullopt));
        }
        return renglones;
    }

    // With 106 units free, lines of 20 and padding of 3, (106 - 6) / 20 gives 5 lines, so a row of
    // 12 prints as 5, 5 and 2. The last 2 fit and leave by the normal path, with other rows below
    // them.
    Renglon CortaElPendiente(double alto) {
        Renglon parte = *pendiente_;
        // At least one line is taken however little room there is, or the loop in Dibuja would
        // never end.
        parte.lineas = std::max(1, static_cast<int>((alto - 2 * kRelleno) / interlinea_));
        pendiente_->primeraLinea += parte.lineas;
        pendiente_->lineas -= parte.lineas;
        // A row of one line can be used up by the cut; left in place it would print again as an
        // empty row.
        if (pendiente_->lineas <= 0) pendiente_.reset();
        return parte;
    }

    void DibujaPagina(const Columnas& columnas, const std::vector<Renglon>& renglones) {
        // The painter's begin has already opened the first page. Pages side by side each get their
        // own number.
        if (++pagina_ > 1) Comprueba(papel_.newPage());
        DibujaLeyenda(impresion_.encabezado, 0, true);

        const double arriba = Alto(impresion_.encabezado) + kSeparacion;
        double y = DibujaRenglon(titulos_, columnas, arriba, Qt::AlignHCenter);
        for (const Renglon& renglon : renglones) y = DibujaRenglon(renglon, columnas, y);
        pintor_.setPen(QPen(Qt::black, 1));
        // Drawn last, so that the outer frame lies over the grey cell borders.
        pintor_.drawRect(QRectF(0, arriba, Ancho(columnas), y - arriba));

        DibujaLeyenda(impresion_.pie, area_.height() - Alto(impresion_.pie), false);
    }

    void DibujaLeyenda(const QString& codigos, double y, bool negrita) {
        pintor_.setFont(letras_[negrita]);
        pintor_.setPen(Qt::black);
        for (const auto& [izquierda, centro, derecha] : Interpreta(codigos, pagina_)) {
            const QRectF linea(0, y, area_.width(), interlinea_);
            Escribe(linea, Qt::AlignLeft, izquierda);
            Escribe(linea, Qt::AlignHCenter, centro);
            Escribe(linea, Qt::AlignRight, derecha);
            y += interlinea_;
        }
    }

    // Returns where the row ends.
    double DibujaRenglon(const Renglon& renglon, const Columnas& columnas, double y,
                         std::optional<Qt::Alignment> alineacion = {}) {
        double x = 0;
        for (const Columna& columna : columnas) {
            // `lineas` here is the cell's full text, while renglon.lineas is the count to print. A
            // cell with fewer lines than the row leaves the rest blank.
            const auto& [estilo, lineas] = renglon.celdas[columna.indice];
            const QRectF marco(x, y, columna.ancho, Alto(renglon));
            if (estilo.background.isValid()) pintor_.fillRect(marco, estilo.background);
            pintor_.setPen(QPen(Qt::darkGray, 0.5));
            pintor_.drawRect(marco);
            pintor_.setPen(estilo.foreground.isValid() ? estilo.foreground : QColor(Qt::black));
            pintor_.setFont(letras_[estilo.bold]);
            QRectF lugar(x + kRelleno, y + kRelleno, columna.ancho - 2 * kRelleno, interlinea_);
            // mid returns fewer lines, or none, when the cell's text ends before this part of the
            // row.
            for (const QString& linea : lineas.mid(renglon.primeraLinea, renglon.lineas)) {
                Escribe(lugar, alineacion.value_or(columna.alineacion), linea);
                lugar.translate(0, interlinea_);
            }
            x += columna.ancho;
        }
        return y + Alto(renglon);
    }

    void Escribe(const QRectF& lugar, Qt::Alignment alineacion, const QString& texto) {
        // Only the horizontal part of the alignment is kept, so every line sits at the top of its
        // own strip.
        const int horizontal = (alineacion & Qt::AlignHorizontal_Mask).toInt();
        pintor_.drawText(lugar, horizontal | Qt::TextSingleLine | Qt::TextDontClip, texto);
    }

    // Held by reference, so the printer, the grid and the Impresion must outlive this object.
    QPrinter& papel_;
    const Grid& rejilla_;
    const Impresion& impresion_;
    const QSizeF area_;
    const std::array<QFont, 2> letras_;  // plain and bold
    const double interlinea_;
    const std::vector<Columnas> grupos_;
    const Renglon titulos_;

    QPainter pintor_;
    int pagina_ = 0;
    int siguiente_ = 0;
    std::optional<Renglon> pendiente_;  // laid out, but not on a page yet
};

}  // namespace

bool DibujaPaginas(QPrinter& papel, const Grid& rejilla, const Impresion& impresion,
                   const std::function<bool(int renglonesHechos)>& sigue) {
    const Columnas columnas = Visibles(rejilla);
    // The paper is turned before Paginas is built, since its constructor measures the area. Letter
    // with 12 mm margins is about 907 units wide upright and 1207 on its side, so columns adding
    // up to 1000 go on their side and need no second page across.
    if (Ancho(columnas) > Area(papel).width()) papel.setPageOrientation(QPageLayout::Landscape);
    return Paginas(papel, rejilla, impresion, columnas).Dibuja(sigue);
}
