#include "terminal/ServidorMovil.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>

#include "terminal/PaginasMoviles.h"

namespace {

// To send the request, and again to take the reply.
constexpr std::chrono::seconds kPlazo{2};
constexpr qint64 kBytesLeidos = 8192;
constexpr int kConexionesEnEspera = 256;

void Descarta(QTcpSocket* conexion) {
    if (!conexion) return;
    conexion->abort();
    conexion->deleteLater();
}

}  // namespace

ServidorMovil::ServidorMovil(QObject* padre) : QTcpServer(padre) {
    setObjectName("wsWeb");
    setListenBacklogSize(kConexionesEnEspera);
    plazo_.setSingleShot(true);
    connect(&plazo_, &QTimer::timeout, this, &ServidorMovil::VencePlazo);
}

ServidorMovil::~ServidorMovil() {
    Cierra();
}

bool ServidorMovil::Escucha(int puerto) {
    return listen(QHostAddress::Any, static_cast<quint16>(puerto));
}

void ServidorMovil::Cierra() {
    close();
    for (const qintptr descriptor : std::exchange(enEspera_, {})) ::close(static_cast<int>(descriptor));
    if (enTurno_) TerminaTurno();
    Descarta(std::exchange(anterior_, nullptr));
}

void ServidorMovil::incomingConnection(qintptr descriptor) {
    // A flood must not use up the descriptors that the database needs.
    if (std::ssize(enEspera_) > kConexionesEnEspera) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    enEspera_.push_back(descriptor);
    pauseAccepting();
    if (!enTurno_) AtiendeSiguiente();
}

void ServidorMovil::AtiendeSiguiente() {
    if (!isListening()) return;
    if (enEspera_.empty()) return resumeAccepting();

    enTurno_ = new QTcpSocket(this);
    enTurno_->setReadBufferSize(kBytesLeidos);
    enTurno_->setSocketDescriptor(enEspera_.front());
    enEspera_.pop_front();
    connect(enTurno_, &QTcpSocket::readyRead, this, &ServidorMovil::Responde, Qt::SingleShotConnection);
    connect(enTurno_, &QTcpSocket::bytesWritten, this, &ServidorMovil::Despide);
    connect(enTurno_, &QTcpSocket::disconnected, this, &ServidorMovil::TerminaTurno);
    plazo_.start(kPlazo);
}

void ServidorMovil::Responde() {
    enTurno_->write(RespondeAMovil(enTurno_->read(kBytesLeidos)));
    plazo_.start(kPlazo);
    enTurno_->flush();
}

void ServidorMovil::Despide() {
    if (enTurno_->bytesToWrite() > 0) return;
    ::shutdown(static_cast<int>(enTurno_->socketDescriptor()), SHUT_WR);
    TerminaTurno();
}

void ServidorMovil::VencePlazo() {
    QTcpSocket* const conexion = enTurno_;
    // The request may have come in time, while the screen was waiting for the database.
    if (conexion->bytesToWrite() == 0 && conexion->waitForReadyRead(0)) return;
    if (enTurno_ == conexion) TerminaTurno();
    conexion->abort();
}

void ServidorMovil::TerminaTurno() {
    plazo_.stop();
    enTurno_->disconnect(this);
    // Kept for one more turn: closing on headers that are still on their way would reset the connection,
    // and the device could lose its reply.
    Descarta(std::exchange(anterior_, std::exchange(enTurno_, nullptr)));
    AtiendeSiguiente();
}
