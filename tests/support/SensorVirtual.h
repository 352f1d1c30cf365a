#pragma once

#include <QTemporaryDir>

#include "support/Dedos.h"

// libfprint's virtual image sensor, which runs the same code as a real one. It is plugged in while this
// object lives, also for the programs that the test starts. A wait that does not end throws.
class SensorVirtual {
public:
    SensorVirtual();
    ~SensorVirtual();

    // Waits for a form of this process to want a finger, and returns once the form has seen it lifted.
    void Pon(const QImage& dedo);
    // Only hands the picture over, as soon as some process has the sensor open.
    void Envia(const QImage& dedo);

    // The template of a finger, and that template stored under the number returned.
    QByteArray Plantilla(const QImage& dedo);
    int Enrola(const QImage& dedo);

    void Desconecta();
    void Conecta();

private:
    void Transmite(qint32 primero, qint32 segundo, const QByteArray& resto = {});
    QString Puerto() const { return carpeta_.filePath("usb"); }
    QByteArray Enchufe() const { return (Puerto() + "/sensor").toLocal8Bit(); }

    QTemporaryDir carpeta_;
};

// The numbers of the stored templates, in order.
QList<int> HuellasGuardadas();
