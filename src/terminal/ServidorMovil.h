#pragma once

#include <QTcpServer>
#include <QTimer>
#include <deque>

// The HTTP server for mobile devices: one request to a connection and one connection at a time, while the
// others wait their turn. It authenticates nobody.
class ServidorMovil : public QTcpServer {
    Q_OBJECT

public:
    explicit ServidorMovil(QObject* padre = nullptr);
    ~ServidorMovil() override;

    // When it answers false, errorString() says why.
    bool Escucha(int puerto);
    void Cierra();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void AtiendeSiguiente();
    void Responde();
    void Despide();
    void VencePlazo();
    void TerminaTurno();

    // Not yet read from, so they cost no memory.
    std::deque<qintptr> enEspera_;
    QTcpSocket* enTurno_ = nullptr;
    QTcpSocket* anterior_ = nullptr;
    QTimer plazo_;
};
