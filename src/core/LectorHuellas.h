#pragma once

#include <QTimer>

#include "platform/fingerprint/FingerprintReader.h"

class DBClass;

// A form's reader joined to the template store. Each form has its own, so that the fingerprint dialog can
// come and go while a terminal runs. Nothing here throws: a negative result is a code for EscribeError.
class LectorHuellas : public platform::FingerprintReader {
    Q_OBJECT

public:
    enum Codigo { kNoEnrolada = -1, kSinPlantilla = -997, kNumeroDesconocido = -998, kSinBaseDeDatos = -999 };

    // The stored templates that fingers will be compared with: all of them, unless this says otherwise.
    struct Busqueda {
        std::optional<int> solo;
        int excepto = 0;
    };

    explicit LectorHuellas(QObject* forma);

    // Above 0 when started. From then on it captures on whatever sensor is plugged in, and follows the
    // changes that any workstation makes to the store.
    int InicializaLector(const Busqueda& busqueda);
    void FinalizaLector();

    // Makes the current template, which the routines below work on, and answers its quality.
    int ExtraePlantilla(const platform::RawImage& imagen);
    bool PlantillaValida() const { return !plantilla_.isEmpty(); }
    const QByteArray& Plantilla() const { return plantilla_; }

    // The number under which it has been stored.
    int EnrolaHuella();
    // The number of the first stored template that matches, or 0.
    int IdentificaHuella(int& puntaje);
    // 1 for a match, else 0.
    int VerificaHuella(int numero, int& puntaje);

    // The DBClass::Version that its candidates come from.
    const QString& Version() const { return version_; }

private:
    bool ActualizaCandidatas();

    Busqueda busqueda_;
    QString version_;
    QTimer vigilancia_;
    platform::RawImage imagen_;
    QByteArray plantilla_;
};
