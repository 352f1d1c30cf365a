#include "admin/frmAVI.h"

#include <QFileInfo>
#include <QPointer>

#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "platform/camera/Film.h"

namespace {

// Shows the frames of a film, or else says why it cannot.
class Animacion : public QLabel {
public:
    explicit Animacion(const QString& ruta) {
        setObjectName("Animation1");
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        if (QFileInfo(ruta).isFile()) {
            Reproduce(ruta);
        } else {
            setText("No se encontró el archivo de ayuda:\n" + ruta);
        }
    }

private:
    void Reproduce(const QString& ruta) {
        auto* pelicula = new platform::Film(ruta, this);
        connect(pelicula, &platform::Film::frame, this, [this](const QImage& cuadro) {
            setPixmap(
                QPixmap::fromImage(cuadro.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        });
        connect(pelicula, &platform::Film::failed, this,
                [this, ruta] { setText("No se logró reproducir el archivo de ayuda:\n" + ruta); });
    }
};

}  // namespace

frmAVI::frmAVI(QWidget* padre) : Forma("frmAVI", "Video Ayuda", padre) {
    Dimensiona(4395, 3195, kAjustable);
    Arma(nullptr, new Animacion(gsParametro), nullptr);
}

void AbreAyuda(QWidget* principal) {
    gsParametro = Ruta("AYUDA.AVI");
    static QPointer<frmAVI> abierta;
    if (!abierta) {
        abierta = new frmAVI(principal);
        abierta->setAttribute(Qt::WA_DeleteOnClose);
    }
    abierta->show();
    TraeAlFrente(abierta);
}
