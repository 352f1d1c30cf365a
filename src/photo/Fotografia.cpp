#include "photo/Fotografia.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <functional>

#include "platform/camera/Camera.h"
#include "platform/camera/Jpeg.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// A photo much later than its registration would show the next person in the queue.
constexpr auto kRetrasoMaximo = 5s;
constexpr auto kPlazoPrimerCuadro = 5s;
// A camera's first frames are dark, until it finds the exposure.
constexpr auto kAjusteDeLuz = 300ms;

// A camera serves one program at a time, and registrations can come faster than photos.
void EsperaTurno(QLockFile& turno, QDeadlineTimer limite) {
    // The lock's own wait backs off for seconds at a time. If it cannot be made at all, try the camera
    // anyway.
    while (!turno.tryLock(0) && turno.error() == QLockFile::LockFailedError) {
        if (limite.hasExpired()) throw CameraError("La cámara sigue ocupada con otra fotografía.");
        QThread::msleep(20);
    }
}

// Lets frames in until the limit, the camera's failure, or `basta`.
void Recibe(const Camera& camara, QDeadlineTimer limite, const std::function<bool()>& basta) {
    QEventLoop espera;
    QObject::connect(&camara, &Camera::changed, &espera, &QEventLoop::quit);
    QTimer::singleShot(static_cast<int>(limite.remainingTime()), Qt::PreciseTimer, &espera, [&] {
        limite = QDeadlineTimer();
        espera.quit();
    });
    while (!limite.hasExpired() && !camara.hasFailed() && !basta()) espera.exec();
}

QImage Captura(QDeadlineTimer momento) {
    const Camera camara;
    Recibe(camara, QDeadlineTimer(kPlazoPrimerCuadro), [&] { return camara.hasFrame(); });
    Recibe(camara, std::max(momento, QDeadlineTimer(kAjusteDeLuz)), [&] { return !camara.hasFrame(); });
    return camara.currentFrame();
}

}  // namespace

void Fotografia(const Encargo& encargo) {
    // Counted from now, so that time spent waiting for the camera is part of the wait.
    const QDeadlineTimer momento(encargo.espera, Qt::PreciseTimer);
    Camera::requireDevice();

    QLockFile turno(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/Lumifot3.lock");
    EsperaTurno(turno, momento + kRetrasoMaximo);
    const QImage foto = Captura(momento);
    turno.unlock();

    writeJpeg(encargo.ruta, foto);
}
