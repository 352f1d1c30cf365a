#pragma once

#include <QWidget>
#include <memory>

#include "platform/camera/Jpeg.h"
#include "webcam/Biblioteca.h"
#include "webcam/IWebCam.h"

class QLabel;
class VentanaCaptura;

// Shows either the live camera or a still. Its members can also be reached by name, through the meta-object.
class webCam : public QWidget, public IWebCam {
    Q_OBJECT
    Q_INTERFACES(IWebCam)
    Q_PROPERTY(QVariant Calidad READ Calidad WRITE setCalidad)
    Q_PROPERTY(QVariant Progresivo READ Progresivo WRITE setProgresivo)
    Q_PROPERTY(QVariant Ruta READ Ruta WRITE setRuta)

public:
    explicit webCam(QWidget* padre = nullptr);
    ~webCam() override;

    Q_INVOKABLE QVariant TomarFoto() override;
    Q_INVOKABLE void CargaImagen(const QString& PsArchivo) override;
    Q_INVOKABLE void LimpiaImagen() override;
    Q_INVOKABLE void VerCamara() override;
    Q_INVOKABLE void SbCierraCamara() override;
    Q_INVOKABLE void IniciaCamara() override;
    Q_INVOKABLE void CierraCamara() override;
    Q_INVOKABLE void SincronizaCamara(QVariant& PiTiempo) override;
    Q_INVOKABLE void BorraArchivosViejos() override;

    QVariant Calidad() const override;
    void setCalidad(const QVariant& PiCalidad) override;
    QVariant Progresivo() const override;
    void setProgresivo(const QVariant& PiProgresivo) override;
    QVariant Ruta() const override;
    void setRuta(const QVariant& PsRuta) override;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ConectaCamara();
    void MuestraFoto(const QImage& foto);

    UsoDeBiblioteca uso_;
    QLabel* picCamara;
    QLabel* picFoto;
    // Null unless connected, so a control that is only hosted never loads the multimedia backend.
    std::unique_ptr<VentanaCaptura> captura_;
    platform::JpegOptions jpeg_;
    QString ruta_;
};
