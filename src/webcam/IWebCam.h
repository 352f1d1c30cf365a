#pragma once

#include <QObject>
#include <QVariant>

inline constexpr char kClaseWebCam[] = "QTVwebCam.webCam";

// What a host can ask of the webcam control; qobject_cast gets it from the widget. Hosts are built apart from
// the library, so members keep their order. Failures throw std::runtime_error with a sentence for the user.
class IWebCam {
public:
    // Shows the camera's current frame and stores it in Ruta, named after the date and time. Returns that
    // name, or "" when the file could not be written. Throws when there is no frame.
    virtual QVariant TomarFoto() = 0;
    virtual void CargaImagen(const QString& PsArchivo) = 0;
    virtual void LimpiaImagen() = 0;
    virtual void VerCamara() = 0;

    // Releases the camera and shows the empty preview, connected or not.
    virtual void SbCierraCamara() = 0;
    // Without a camera the preview stays black and the control still counts as connected.
    virtual void IniciaCamara() = 0;
    virtual void CierraCamara() = 0;

    // JPEG quality from 10 to 100; anything else becomes 75.
    virtual QVariant Calidad() const = 0;
    virtual void setCalidad(const QVariant& PiCalidad) = 0;
    // 1 for progressive JPEG; anything else becomes 0.
    virtual QVariant Progresivo() const = 0;
    virtual void setProgresivo(const QVariant& PiProgresivo) = 0;
    // The folder of the photos, ending in "/". At first the user's home; "" means the library's folder.
    virtual QVariant Ruta() const = 0;
    virtual void setRuta(const QVariant& PsRuta) = 0;

    // Limits the argument to 0..10 and waits that many seconds, processing events.
    virtual void SincronizaCamara(QVariant& PiTiempo) = 0;
    // Deletes every .jpg file of Ruta, whoever wrote it.
    virtual void BorraArchivosViejos() = 0;

protected:
    ~IWebCam() = default;
};

Q_DECLARE_INTERFACE(IWebCam, "QTVwebCam.IWebCam/1")
