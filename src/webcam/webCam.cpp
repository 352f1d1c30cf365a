#include "webcam/webCam.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QLabel>
#include <QTimer>
#include <cmath>

#include "webcam/VentanaCaptura.h"

using namespace platform;

namespace {

constexpr int kCalidadMinima = 10;
constexpr int kCalidadMaxima = 100;
constexpr double kEsperaMaxima = 10;

QLabel* NuevoCuadro(const QString& nombre, QWidget* padre) {
    auto* cuadro = new QLabel(padre);
    cuadro->setObjectName(nombre);
    cuadro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cuadro->setPalette(QPalette(Qt::black, Qt::black));
    cuadro->setAutoFillBackground(true);
    return cuadro;
}

// 0 when its text is not a number.
double Numero(const QVariant& valor) {
    const double numero = valor.toString().toDouble();
    return std::isfinite(numero) ? numero : 0;
}

QString ConSeparador(const QString& carpeta) {
    return carpeta.endsWith('/') ? carpeta : carpeta + '/';
}

void EsperaSegundos(double segundos) {
    if (segundos == 0) return;
    // An event may delete the control while this is still running.
    const UsoDeBiblioteca uso;
    QEventLoop espera;
    QTimer::singleShot(qRound(segundos * 1000), Qt::PreciseTimer, &espera, &QEventLoop::quit);
    espera.exec();
}

}  // namespace

webCam::webCam(QWidget* padre)
    : QWidget(padre),
      picCamara(NuevoCuadro("picCamara", this)),
      picFoto(NuevoCuadro("picFoto", this)),
      ruta_(ConSeparador(QDir::homePath())) {
    setObjectName("webCam");
    resize(webCam::sizeHint());
    MuestraFoto({});
}

webCam::~webCam() = default;

QVariant webCam::TomarFoto() {
    VerCamara();
    if (!captura_) throw CameraError("La cámara no está iniciada.");
    const QString nombre = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + ".jpg";
    const QImage foto = captura_->CuadroActual();
    MuestraFoto(foto);
    try {
        writeJpeg(ruta_ + nombre, foto, jpeg_);
        return nombre;
    } catch (const FileError&) {
        return QString("");
    }
}

void webCam::CargaImagen(const QString& PsArchivo) {
    QImageReader lector(PsArchivo);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        throw FileError(
            QString("No se logró cargar la imagen %1 (%2).").arg(PsArchivo, lector.errorString()));
    }
    MuestraFoto(imagen);
}

void webCam::LimpiaImagen() {
    MuestraFoto({});
}

void webCam::VerCamara() {
    picFoto->hide();
    picCamara->show();
}

void webCam::SbCierraCamara() {
    captura_.reset();
    VerCamara();
}

void webCam::IniciaCamara() {
    if (!captura_) ConectaCamara();
}

void webCam::CierraCamara() {
    if (captura_) SbCierraCamara();
}

void webCam::SincronizaCamara(QVariant& PiTiempo) {
    const double segundos = std::clamp(Numero(PiTiempo), 0.0, kEsperaMaxima);
    PiTiempo = segundos;
    EsperaSegundos(segundos);
}

void webCam::BorraArchivosViejos() {
    const QFileInfo carpeta(ruta_);
    if (!carpeta.isDir() || !carpeta.isReadable() || !carpeta.isWritable()) {
        throw FileError(QString("La carpeta %1 no existe o no se puede modificar.").arg(ruta_));
    }
    for (const QString& nombre : QDir(ruta_).entryList({"*.jpg"}, QDir::Files | QDir::Hidden)) {
        QFile archivo(ruta_ + nombre);
        if (!archivo.remove()) {
            throw FileError(QString("No se logró borrar el archivo %1 (%2).")
                                .arg(archivo.fileName(), archivo.errorString()));
        }
    }
}

QVariant webCam::Calidad() const {
    return QVariant::fromValue<qint16>(jpeg_.quality);
}

void webCam::setCalidad(const QVariant& PiCalidad) {
    const double calidad = Numero(PiCalidad);
    const bool valida = calidad >= kCalidadMinima && calidad <= kCalidadMaxima;
    jpeg_.quality = valida ? static_cast<int>(std::nearbyint(calidad)) : JpegOptions().quality;
}

QVariant webCam::Progresivo() const {
    return QVariant::fromValue<qint16>(jpeg_.progressive);
}

void webCam::setProgresivo(const QVariant& PiProgresivo) {
    jpeg_.progressive = Numero(PiProgresivo) == 1;
}

QVariant webCam::Ruta() const {
    return ruta_;
}

void webCam::setRuta(const QVariant& PsRuta) {
    const QString ruta = PsRuta.toString();
    ruta_ = ConSeparador(ruta.isEmpty() ? QFileInfo(ArchivoDeLaBiblioteca()).path() : ruta);
}

QSize webCam::sizeHint() const {
    return {449, 181};
}

void webCam::resizeEvent(QResizeEvent*) {
    picCamara->setGeometry(rect());
    picFoto->setGeometry(rect());
}

void webCam::ConectaCamara() {
    captura_ = std::make_unique<VentanaCaptura>(picCamara);
    captura_->show();
    VerCamara();
}

void webCam::MuestraFoto(const QImage& foto) {
    picFoto->setPixmap(QPixmap::fromImage(foto));
    picFoto->resize(foto.isNull() ? size() : foto.size());
    picCamara->hide();
    picFoto->show();
}
