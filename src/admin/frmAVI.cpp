#include "admin/frmAVI.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "core/Carpeta.h"
#include "core/Globales.h"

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
        auto* reproductor = new QMediaPlayer(this);
        auto* cuadros = new QVideoSink(this);
        connect(cuadros, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& cuadro) {
            if (!cuadro.isValid()) return;
            setPixmap(QPixmap::fromImage(
                cuadro.toImage().scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        });
        connect(reproductor, &QMediaPlayer::errorOccurred, this,
                [this, ruta] { setText("No se logró reproducir el archivo de ayuda:\n" + ruta); });
        reproductor->setVideoSink(cuadros);
        reproductor->setLoops(QMediaPlayer::Infinite);
        reproductor->setSource(QUrl::fromLocalFile(ruta));
        reproductor->play();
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
