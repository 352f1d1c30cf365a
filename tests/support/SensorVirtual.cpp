/*
 * Plays the part of a fingerprint sensor by sending pictures over a local socket to whichever
 * process has the sensor open. Pon, Envia and Desconecta all end in Transmite, which waits for a
 * listener and then sends a header and any pixels. Pon also waits, before and after, on the
 * SensorLink of this process, so it needs a reader here, while Envia serves other processes too.
 * Plantilla supplies its own reader and Enrola stores what that one extracts.
 */
#include "support/SensorVirtual.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>

#include "core/DBClass.h"
#include "core/LectorHuellas.h"
#include "platform/database/DatabaseError.h"
#include "platform/fingerprint/SensorLink.h"

using platform::FingerprintReader;
using platform::SensorLink;
using namespace std::chrono_literals;

namespace {

void Espera(const std::string& que, const std::function<bool()>& condicion) {
    const QDeadlineTimer limite(60s);
    while (!condicion()) {
        if (limite.hasExpired()) throw std::runtime_error("The virtual sensor waited in vain for " + que);
        // The nested loop delivers the queued events and signals that make the condition true; a
        // plain sleep would hold them back until the deadline.
        QEventLoop pausa;
        QTimer::singleShot(1ms, &pausa, &QEventLoop::quit);
        pausa.exec();
    }
}

// A form takes a moment to notice new templates, as a person takes to reach the sensor.
bool EstaAlDia(FingerprintReader* lector) {
    const auto* deForma = qobject_cast<LectorHuellas*>(lector);
    DBClass huellas;
    // With no form's reader or no database there are no versions to compare, so the wait must not
    // depend on them.
    if (!deForma || !huellas.OpenDB()) return true;
    try {
        return deForma->Version() == huellas.Version();
    } catch (const platform::DatabaseError&) {
        return true;
    }
}

}  // namespace

SensorVirtual::SensorVirtual() {
    SensorLink::instance().settings = {.program = RAZOZU_BIN_DIR "/razozu-sensor", .retryAfter = 100ms};
    qputenv("FP_VIRTUAL_IMAGE", Enchufe());
    Conecta();
}

SensorVirtual::~SensorVirtual() {
    qunsetenv("FP_VIRTUAL_IMAGE");
}

void SensorVirtual::Pon(const QImage& dedo) {
    SensorLink& enlace = SensorLink::instance();
    // A reader that has just been started learns of the sensor from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    Espera("a reader", [&] { return enlace.isReady() && EstaAlDia(enlace.listener()); });
    bool levantado = false;
    // Connected before the picture is sent, so that no lift is missed. When this object goes, the
    // connection goes too, and the lambda cannot touch levantado after the return.
    const QObject mientras;
    QObject::connect(&enlace, &SensorLink::fingerLifted, &mientras, [&] { levantado = true; });
    Envia(dedo);
    Espera("the finger to be read", [&] { return levantado; });
}

void SensorVirtual::Envia(const QImage& dedo) {
    QByteArray grises;
    for (int y = 0; y < dedo.height(); ++y) {
        // Copied row by row because QImage pads each row to a multiple of four bytes: a width of
        // 90 takes 92. The image must have one byte per pixel.
        grises.append(reinterpret_cast<const char*>(dedo.constScanLine(y)), dedo.width());
    }
    Transmite(dedo.width(), dedo.height(), grises);
}

QByteArray SensorVirtual::Plantilla(const QImage& dedo) {
    FingerprintReader lector;
    QByteArray plantilla;
    QObject::connect(&lector, &FingerprintReader::sensorPlugged, &lector, &FingerprintReader::startCapture);
    QObject::connect(
        &lector, &FingerprintReader::imageAcquired,
        [&](const QString&, const platform::RawImage& imagen) { lector.extract(imagen, plantilla); });
    lector.initialize();
    Pon(dedo);
    return plantilla;
}

int SensorVirtual::Enrola(const QImage& dedo) {
    DBClass huellas;
    huellas.OpenDB();
    return huellas.AddTemplate(Plantilla(dedo));
}

// Without the folder of its socket, the sensor cannot be opened.
void SensorVirtual::Desconecta() {
    constexpr qint32 kDesaparece = -5;
    SensorLink& enlace = SensorLink::instance();
    // Once the sensor is already missed, nobody may be listening, and Transmite would wait its 60
    // seconds and throw. The message goes out before the folder is removed, because the socket is
    // in it.
    if (!enlace.sensor().isEmpty()) {
        Espera("a reader", [&] { return enlace.isReady(); });
        Transmite(kDesaparece, 0);
    }
    QDir(Puerto()).removeRecursively();
    Espera("the sensor to be missed", [&] { return enlace.sensor().isEmpty(); });
}

void SensorVirtual::Conecta() {
    QDir().mkpath(Puerto());
}

void SensorVirtual::Transmite(qint32 primero, qint32 segundo, const QByteArray& resto) {
    sockaddr_un direccion{.sun_family = AF_UNIX};
    qstrncpy(direccion.sun_path, Enchufe(), sizeof direccion.sun_path);
    const int enchufe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto cierra = qScopeGuard([&] { close(enchufe); });
    Espera("someone to open it",
           [&] { return connect(enchufe, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0; });

    // Two 32-bit numbers in the machine's byte order precede the pixels: a picture of 90 by 100 is
    // sent as 8 + 9000 bytes.
    const qint32 cabecera[]{primero, segundo};
    const QByteArray datos = QByteArray(reinterpret_cast<const char*>(cabecera), sizeof cabecera) + resto;
    if (send(enchufe, datos.constData(), datos.size(), MSG_NOSIGNAL) != datos.size()) {
        throw std::runtime_error("The virtual sensor did not take the picture");
    }
}

QList<int> HuellasGuardadas() {
    DBClass huellas;
    huellas.OpenDB();
    return huellas.getTemplates().keys();
}
