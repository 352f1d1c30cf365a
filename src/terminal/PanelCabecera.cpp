#include "terminal/PanelCabecera.h"

#include <QFontDatabase>
#include <QPainter>

#include "controls/Controles.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Producto.h"
#include "terminal/Cuadro.h"
#include "terminal/Estilo.h"

using namespace platform;

namespace {

// In twips.
constexpr int kAlto = 1290;
constexpr int kArribaDeLinea = 1245;
constexpr int kSeparacion = 200;

constexpr double kPuntosDeEmpresa = 18;
constexpr double kPuntosDeSlogan = 14.25;
// In pixels: what can still be read across a room.
constexpr int kLetraMinima = 14;

QRect EnPixeles(const QRect& lugar) {
    return {twips(lugar.x()), twips(lugar.y()), twips(lugar.width()), twips(lugar.height())};
}

QLabel* NuevoLogo(const QString& nombre, QWidget* padre) {
    auto* logo = Nuevo<QLabel>(nombre, padre);
    logo->setScaledContents(true);
    return logo;
}

// Centred when it fits; otherwise in the corner, cut down in whichever direction it is too large.
QRect LugarDelLogotipo(QSize natural, int xr) {
    const QSize ajustado = natural.boundedTo({xr, kArribaDeLinea - 50});
    if (ajustado != natural) return {QPoint(), ajustado};
    return {QPoint(xr - natural.width(), kArribaDeLinea - natural.height()) / 2, natural};
}

// `limite` is where a part that is aligned to the right would touch its neighbour.
void Situa(QWidget* parte, QPoint lugar, bool derecha, int limite) {
    parte->move(derecha ? limite - parte->width() - twips(kSeparacion) : twips(lugar.x()), twips(lugar.y()));
}

void ColocaLogo(QLabel* logo, const QString& archivo, const Tema::Logo& tema, int limite) {
    const QPixmap imagen = LeeImagen(kCarpetaCredenciales, archivo);
    logo->setPixmap(imagen);
    logo->setScaledContents(tema.ajustar);
    logo->resize(tema.ajustar || imagen.isNull() ? EnPixeles(tema.lugar).size() : imagen.size());
    Situa(logo, tema.lugar.topLeft(), tema.derecha, limite);
    logo->setVisible(tema.mostrar);
}

// A text aligned to the right keeps its distance from `limite`. One that begins before one of `logos` (those
// shown, and the band's end) must not run under it.
void ColocaLeyenda(QLabel* etiqueta, const Tema::Leyenda& tema, double puntosDeDiseno, int limite,
                   const std::vector<QRect>& logos = {}) {
    QFont letra = namedFont(tema.letra, tema.puntos > 0 ? tema.puntos : puntosDeDiseno, tema.negrita);
    if (QFontDatabase::hasFamily(tema.letra)) letra.setFamilies({tema.letra});
    letra.setItalic(etiqueta->font().italic());
    etiqueta->setFont(letra);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setText(tema.texto);
    setTextColor(etiqueta, tema.color);
    // A long name would run under the logos or out of the band: it shrinks first, and is cut short last.
    const int izquierda = tema.derecha ? 0 : twips(tema.lugar.x());
    int tope = tema.derecha ? limite : QWIDGETSIZE_MAX;
    for (const QRect& logo : logos) {
        if (!tema.derecha && logo.x() > izquierda) tope = std::min(tope, logo.x());
    }
    const int ancho = tope - twips(kSeparacion) - izquierda;
    const auto mide = [&] {
        // The last letter of an italic text leans past its box.
        etiqueta->resize(etiqueta->sizeHint() + QSize(letra.italic() ? letra.pixelSize() / 5 : 0, 0));
    };
    mide();
    const int minima = std::min(letra.pixelSize(), kLetraMinima);
    while (etiqueta->width() > ancho && letra.pixelSize() > minima) {
        letra.setPixelSize(std::max(minima, letra.pixelSize() * 9 / 10));
        etiqueta->setFont(letra);
        mide();
    }
    if (etiqueta->width() > ancho) {
        const int inclinacion = etiqueta->width() - etiqueta->sizeHint().width();
        etiqueta->setText(
            etiqueta->fontMetrics().elidedText(tema.texto, Qt::ElideRight, std::max(0, ancho - inclinacion)));
        mide();
    }
    Situa(etiqueta, tema.lugar, tema.derecha, limite);
    etiqueta->setVisible(tema.mostrar);
}

}  // namespace

// Rounds off the corner where the company band begins. It is drawn in its text colour.
class PanelCabecera::Curva : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(palette().windowText());
        pintor.drawRoundedRect(rect(), twips(180), twips(180));
    }
};

PanelCabecera::PanelCabecera(QWidget* padre)
    : QWidget(padre),
      shaCurva(Nuevo<Curva>("shaCurva", this)),
      shaLinea(Nuevo<QWidget>("shaLinea", this)),
      imgTitulo(NuevoLogo("imgTitulo", this)),
      picEmpresa(Nuevo<QWidget>("picEmpresa", this)),
      lblEmpresa(Nuevo<QLabel>("lblEmpresa", picEmpresa)),
      lblSlogan(Nuevo<QLabel>("lblSlogan", picEmpresa)),
      imgLogo2(NuevoLogo("imgLogo2", picEmpresa)),
      imgLogo3(NuevoLogo("imgLogo3", picEmpresa)) {
    setObjectName("pnlCabecera");
    setBackgroundColor(this, Qt::white);
    shaCurva->setGeometry(EnPixeles({1800, 0, 1755, 1935}));
    setTextColor(shaCurva, kAzul);
    setBackgroundColor(shaLinea, kAzul);
    picEmpresa->move(twips(2040), 0);
    setBackgroundColor(picEmpresa, kAzul);

    imgTitulo->setGeometry(EnPixeles({360, 75, 1095, 1095}));
    imgTitulo->setPixmap(QIcon(":/iconos/fabricante.svg").pixmap(imgTitulo->size()));
    imgTitulo->installEventFilter(this);
    imgLogo2->hide();
    imgLogo3->hide();

    QFont cursiva;
    cursiva.setItalic(true);
    lblSlogan->setFont(cursiva);
    ColocaLeyenda(lblEmpresa, {.mostrar = true, .lugar = {240, 90}, .texto = gsEmpresa, .color = Qt::white},
                  kPuntosDeEmpresa, QWIDGETSIZE_MAX);
    ColocaLeyenda(lblSlogan, {.mostrar = true, .lugar = {240, 540}, .texto = kProducto, .color = Qt::yellow},
                  kPuntosDeSlogan, QWIDGETSIZE_MAX);
}

void PanelCabecera::Acomoda(int ancho) {
    resize(ancho, twips(kAlto));
    shaLinea->setGeometry(0, twips(kArribaDeLinea), ancho, height() - twips(kArribaDeLinea));
    picEmpresa->resize(ancho - picEmpresa->x(), twips(kArribaDeLinea));
}

void PanelCabecera::Aplica(const Tema& tema) {
    setBackgroundColor(this, tema.cabecera);
    setBackgroundColor(shaLinea, tema.linea);
    setBackgroundColor(picEmpresa, tema.banda);
    setTextColor(shaCurva, tema.banda);
    shaCurva->move(twips(tema.xr), 0);
    picEmpresa->move(twips(tema.xr + 180), 0);
    Acomoda(width());
    ColocaLogotipo(tema);
    ColocaEnLaBanda(tema);
}

void PanelCabecera::ColocaLogotipo(const Tema& tema) {
    const QPixmap imagen = LeeImagen(kCarpetaCredenciales, "LOGOTIPO.gif");
    if (!imagen.isNull()) imgTitulo->setPixmap(imagen);
    const QSize natural = imgTitulo->pixmap().deviceIndependentSize().toSize() * kTwipsPerPixel;
    imgTitulo->setGeometry(EnPixeles(LugarDelLogotipo(natural, tema.xr)));
    imgTitulo->setVisible(tema.mostrarLogotipo);
}

void PanelCabecera::ColocaEnLaBanda(const Tema& tema) {
    const int ancho = picEmpresa->width();
    ColocaLogo(imgLogo2, "LOGO2.GIF", tema.logo2, ancho);
    ColocaLogo(imgLogo3, "LOGO3.GIF", tema.logo3,
               tema.logo2.mostrar ? ancho - imgLogo2->width() - twips(kSeparacion) : ancho);

    const int limite = tema.logo3.mostrar ? imgLogo3->x() : tema.logo2.mostrar ? imgLogo2->x() : ancho;
    std::vector<QRect> logos{QRect(ancho, 0, 0, 0)};
    if (tema.logo2.mostrar) logos.push_back(imgLogo2->geometry());
    if (tema.logo3.mostrar) logos.push_back(imgLogo3->geometry());
    ColocaLeyenda(lblEmpresa, tema.empresa, kPuntosDeEmpresa, limite, logos);
    ColocaLeyenda(lblSlogan, tema.slogan, kPuntosDeSlogan, limite, logos);
}

bool PanelCabecera::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonDblClick) return QWidget::eventFilter(objeto, evento);
    emit PideCerrar();
    return true;
}
