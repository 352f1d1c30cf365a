/*
 * Builds the band along the top of the window: the ribbon, a logo panel at its left, a maker's
 * picture at its right and a strip at each end that carries on the ribbon's background. The
 * constructor places what stays still, and resizeEvent places what depends on the width. The
 * pieces overlap, so the order in which they are created and the call to lower() decide which lies
 * on top.
 */
#include "admin/BandaSuperior.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QPainter>

#include "controls/Controles.h"
#include "controls/EtiquetaPulsable.h"
#include "controls/usrFrame.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Producto.h"
#include "platform/files/Files.h"

using namespace platform;

namespace {

// In twips, as are the sizes that AjustaLogotipo takes and returns; widgets are sized in pixels.
constexpr QSize kPanel(2295, 1155);

// Carries the body of the ribbon, in its theme, on to an edge of the window.
class Extremo : public QWidget {
public:
    // Takes the ribbon's height once, here, but its theme at each painting, so the ribbon has to
    // outlive the strip's last painting.
    Extremo(const QString& nombre, int ancho, const Ribbon& ribbon, QWidget* banda)
        : QWidget(banda), ribbon_(ribbon) {
        setObjectName(nombre);
        resize(twips(ancho), ribbon.height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        ribbon_.Tema().Pinta(pintor, TemaRibbon::kCuerpo, rect());
    }

private:
    const Ribbon& ribbon_;
};

void MuestraLogotipo(QWidget* panel) {
    QLabel* imgLogoEmpresa = NuevaEtiqueta({}, "imgLogoEmpresa");
    imgLogoEmpresa->setAlignment(Qt::AlignCenter);
    auto* columna = new QVBoxLayout(panel);
    // Leaves one pixel free on each side.
    columna->setContentsMargins(QMargins() + 1);

    const std::unique_ptr<QFile> archivo = platform::openFile(Ruta(kCarpetaCredenciales + "/LOGOTIPO.gif"));
    const QImage logotipo = QImageReader(archivo.get()).read();
    // Without a readable picture the panel shows the company's name, wrapped to fit.
    if (logotipo.isNull()) {
        imgLogoEmpresa->setText(gsEmpresa);
        imgLogoEmpresa->setFont(namedFont("Verdana", 9, true));
        imgLogoEmpresa->setWordWrap(true);
        return columna->addWidget(imgLogoEmpresa);
    }
    // Pixels become twips on the way in and pixels again on the way out. The pixmap keeps its own
    // size and the label stretches it.
    const QSize ajustado = AjustaLogotipo(logotipo.size() * kTwipsPerPixel);
    imgLogoEmpresa->setFixedSize(ajustado.width() / kTwipsPerPixel, ajustado.height() / kTwipsPerPixel);
    imgLogoEmpresa->setPixmap(QPixmap::fromImage(logotipo));
    imgLogoEmpresa->setScaledContents(true);
    columna->addWidget(imgLogoEmpresa, 0, Qt::AlignCenter);
}

}  // namespace

QSize AjustaLogotipo(QSize natural) {
    constexpr QSize kCajaMenor(495, 495);
    // A picture of at most 495 by 495 gets exactly that square, whatever its proportions: 300 by
    // 100 is shown as 495 by 495.
    if (natural.boundedTo(kCajaMenor) == natural) return kCajaMenor;
    // A picture taller than wide gets the largest size of its proportions within 2245 by 1135:
    // 1000 by 2000 becomes 567 by 1135.
    if (natural.height() > natural.width())
        return natural.scaled(kPanel - QSize(50, 20), Qt::KeepAspectRatio);
    // Narrows in steps of 20 until the height is at most 1105. For 3000 by 1500, a width of 2275
    // gives 1137.5, too high, and the search ends at 2195 by 1098. It always ends, as the height
    // here never exceeds the width.
    for (int ancho = kPanel.width() - 20;; ancho -= 20) {
        const double alto = 1.0 * natural.height() * ancho / natural.width();
        if (alto <= kPanel.height() - 50) return {ancho, qRound(alto)};
    }
}

BandaSuperior::BandaSuperior() : Ribbon1(new Ribbon("Ribbon1", this)) {
    setObjectName("picRibbon");
    // As tall as the ribbon, which sets its own height.
    setFixedHeight(Ribbon1->height());
    setBackgroundColor(this, fromColorNumber(0x404040));

    (new Extremo("imgIzq", 3705, *Ribbon1, this))->lower();
    auto* pnlLogo = new usrFrame("pnlLogo");
    pnlLogo->setParent(this);
    pnlLogo->BackColor(0xFFFFFF);
    pnlLogo->setGeometry({{twips(180), twips(420)}, twips(kPanel.width(), kPanel.height())});
    MuestraLogotipo(pnlLogo);
    // The panel ends at 180 + 2295 = 2475, just before the ribbon. The left strip is 3705 wide and
    // so runs on beneath the ribbon, leaving no gap between them.
    Ribbon1->move(twips(2580), 0);
    imgDer = new Extremo("imgDer", 750, *Ribbon1, this);

    auto* fabricante = new EtiquetaPulsable("Image1", this);
    fabricante->resize(twips(300, 300));
    fabricante->setPixmap(QIcon(":/iconos/fabricante.svg").pixmap(fabricante->size()));
    fabricante->setToolTip(kFabricante);
    connect(fabricante, &EtiquetaPulsable::Click, AbreSitioWeb);
    Image1 = fabricante;
}

void BandaSuperior::resizeEvent(QResizeEvent*) {
    // The strip moves first because the ribbon's width is measured up to it.
    imgDer->move(width() - imgDer->width(), 0);
    // In a window too narrow for both, the difference would be negative, so the ribbon shrinks to
    // nothing instead.
    Ribbon1->resize(std::max(0, imgDer->x() - Ribbon1->x()), height());
    // Below this width the picture keeps its last place instead of moving left over the logo.
    if (width() >= twips(4000)) Image1->move(width() - Image1->width() - twips(130), twips(30));
}
