#include <QClipboard>
#include <QElapsedTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <atomic>

#include "camera/ConCamara.h"
#include "platform/components/ClassRegistry.h"
#include "platform/components/CreateControl.h"
#include "platform/files/Files.h"
#include "support/Formas.h"
#include "support/Impresion.h"
#include "webcam/IWebCam.h"

using namespace platform;

namespace {

class WebCam : public ConCamara {
protected:
    void SetUp() override {
        registerClass(kClaseWebCam, RAZOZU_BIN_DIR "/libQTVwebCam.so");
        control_.reset(createControl(kClaseWebCam, nullptr));
        camara_ = qobject_cast<IWebCam*>(control_.get());
        ASSERT_TRUE(camara_);
        EXPECT_EQ(camara_->Ruta(), QDir::homePath() + '/');
        camara_->setRuta(carpeta_.path());
        control_->show();
    }

    // A 64x48 frame, that colour on the left and blue on the right.
    void Filma(const QColor& color) {
        QVideoFrame cuadro(QVideoFrameFormat({64, 48}, QVideoFrameFormat::Format_RGBX8888));
        ASSERT_TRUE(cuadro.map(QVideoFrame::WriteOnly));
        QImage pixeles(cuadro.bits(0), 64, 48, cuadro.bytesPerLine(0), QImage::Format_RGBX8888);
        pixeles.fill(Qt::blue);
        QPainter(&pixeles).fillRect(0, 0, 32, 48, color);
        cuadro.unmap();
        control_->findChild<QVideoSink*>()->setVideoFrame(cuadro);
    }

    QByteArray Foto() { return readFile(carpeta_.filePath(camara_->TomarFoto().toString())); }

    QString CuadroVisible() const {
        QStringList visibles;
        for (const char* nombre : {"picCamara", "picFoto"}) {
            if (Control<QWidget>(*control_, nombre).isVisible()) visibles << nombre;
        }
        return visibles.join('+');
    }

    bool Muestra(const QColor& color) const {
        return QTest::qWaitFor([&] { return SeParece(control_->grab().toImage().pixelColor(8, 8), color); },
                               30'000);
    }

    std::unique_ptr<QWidget> control_;
    IWebCam* camara_ = nullptr;
};

TEST_F(WebCam, LasPropiedadesCorrigenLoQueReciben) {
    struct Caso {
        const char* propiedad;
        QVariant escrito;
        QString leido;
    };
    EXPECT_EQ(camara_->Calidad(), 75);
    EXPECT_EQ(camara_->Progresivo(), 1);
    const Caso casos[] = {
        {"Calidad", 10, "10"},          {"Calidad", 9.9, "75"},          {"Calidad", "100", "100"},
        {"Calidad", 101, "75"},         {"Calidad", 50.5, "50"},         {"Calidad", "abc", "75"},
        {"Calidad", 51.5, "52"},        {"Calidad", "nan", "75"},        {"Progresivo", 2, "0"},
        {"Progresivo", "1", "1"},       {"Progresivo", 1.2, "0"},        {"Ruta", "/fotos", "/fotos/"},
        {"Ruta", "/fotos/", "/fotos/"}, {"Ruta", "", RAZOZU_BIN_DIR "/"}};
    for (const auto& [propiedad, escrito, leido] : casos) {
        control_->setProperty(propiedad, escrito);
        EXPECT_EQ(control_->property(propiedad).toString(), leido) << escrito.toString().toStdString();
    }
}

TEST_F(WebCam, GuardaElUltimoCuadroConLaFechaYLaHoraPorNombre) {
    camara_->IniciaCamara();
    Filma(Qt::green);
    EXPECT_TRUE(Muestra(Qt::green));
    Filma(Qt::yellow);
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const QString nombre = camara_->TomarFoto().toString();

    const QDateTime tomada = QDateTime::fromString(nombre, "yyyyMMdd-HHmmss'.jpg'");
    EXPECT_TRUE(antes <= tomada && tomada <= QDateTime::currentDateTime()) << nombre.toStdString();
    EXPECT_EQ(Archivos(), QStringList{nombre});
    const QImage foto(carpeta_.filePath(nombre), "JPEG");
    ASSERT_EQ(foto.size(), QSize(64, 48));
    EXPECT_TRUE(SeParece(foto.pixelColor(8, 8), Qt::yellow));
    EXPECT_TRUE(SeParece(foto.pixelColor(56, 8), Qt::blue));
    EXPECT_EQ(CuadroVisible(), "picFoto");
    EXPECT_TRUE(Muestra(Qt::yellow));
}

TEST_F(WebCam, ElJpegLlevaLaCalidadYElModoElegidos) {
    // The first entry of the quantisation table is 16 at quality 50 and shrinks as quality grows.
    const auto primerDivisor = [](const QByteArray& jpeg) { return int{jpeg[jpeg.indexOf("\xFF\xDB") + 5]}; };
    const auto esProgresivo = [](const QByteArray& jpeg) { return jpeg.contains("\xFF\xC2"); };
    camara_->IniciaCamara();
    Filma(Qt::green);
    EXPECT_EQ(primerDivisor(Foto()), 8);
    EXPECT_TRUE(esProgresivo(Foto()));

    camara_->setCalidad(10);
    camara_->setProgresivo(0);
    EXPECT_EQ(primerDivisor(Foto()), 80);
    EXPECT_FALSE(esProgresivo(Foto()));
}

TEST_F(WebCam, SinCuadroFallaYNuncaTocaElPortapapeles) {
    QImage copiada(8, 8, QImage::Format_RGB32);
    copiada.fill(Qt::magenta);
    QApplication::clipboard()->setImage(copiada);

    EXPECT_THROW(camara_->TomarFoto(), std::runtime_error);
    camara_->IniciaCamara();
    EXPECT_THROW(camara_->TomarFoto(), std::runtime_error);
    Filma(Qt::green);
    camara_->CierraCamara();
    EXPECT_THROW(camara_->TomarFoto(), std::runtime_error);
    EXPECT_EQ(Archivos(), QStringList());
    EXPECT_EQ(CuadroVisible(), "picCamara");

    camara_->IniciaCamara();
    Filma(Qt::green);
    camara_->TomarFoto();
    EXPECT_EQ(QApplication::clipboard()->image(), copiada);
}

TEST_F(WebCam, SiNoLograEscribirMuestraLaFotoYNoDaNombre) {
    camara_->setRuta(carpeta_.filePath("no existe"));
    camara_->IniciaCamara();
    Filma(Qt::green);
    EXPECT_EQ(camara_->TomarFoto().toString(), "");
    EXPECT_EQ(CuadroVisible(), "picFoto");
    EXPECT_TRUE(Muestra(Qt::green));
}

TEST_F(WebCam, OcupaLaCamaraSoloMientrasEstaConectada) {
    EnchufaCamara();
    camara_->CierraCamara();
    EXPECT_EQ(CuadroVisible(), "picFoto");
    camara_->SbCierraCamara();
    EXPECT_EQ(CuadroVisible(), "picCamara");
    EXPECT_TRUE(CamaraEstaLibre());

    camara_->IniciaCamara();
    camara_->IniciaCamara();
    EXPECT_TRUE(Muestra(Qt::red));
    EXPECT_FALSE(CamaraEstaLibre());
    camara_->CierraCamara();
    EXPECT_TRUE(CamaraEstaLibre());
    EXPECT_TRUE(Muestra(Qt::black));

    camara_->IniciaCamara();
    EXPECT_TRUE(Muestra(Qt::red));
    Retrata(*control_);
    control_.reset();
    EXPECT_TRUE(CamaraEstaLibre());
}

TEST_F(WebCam, AbrirYCerrarDeprisaNuncaSeAtasca) {
    EnchufaCamara();
    for (int vez = 0; vez < 40; ++vez) {
        camara_->IniciaCamara();
        std::atomic<int> cuadros = 0;
        QObject::connect(
            control_->findChild<QVideoSink*>(), &QVideoSink::videoFrameChanged, control_.get(),
            [&] { ++cuadros; }, Qt::DirectConnection);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cuadros >= vez % 4; }, 30'000));
        camara_->CierraCamara();
        ASSERT_TRUE(CamaraEstaLibre());
    }
}

TEST_F(WebCam, CargaYLimpiaUnaImagen) {
    QImage imagen(20, 20, QImage::Format_RGB32);
    imagen.fill(Qt::cyan);
    imagen.save(carpeta_.filePath("cian.bmp"));
    writeFile(carpeta_.filePath("texto.jpg"), "no es una imagen");

    camara_->VerCamara();
    EXPECT_THROW(camara_->CargaImagen(carpeta_.filePath("texto.jpg")), std::runtime_error);
    EXPECT_THROW(camara_->CargaImagen(carpeta_.filePath("falta.jpg")), std::runtime_error);
    EXPECT_EQ(CuadroVisible(), "picCamara");
    camara_->CargaImagen(carpeta_.filePath("cian.bmp"));
    EXPECT_TRUE(Muestra(Qt::cyan));
    camara_->LimpiaImagen();
    EXPECT_EQ(CuadroVisible(), "picFoto");
    EXPECT_TRUE(Muestra(Qt::black));
}

TEST_F(WebCam, BorraSoloLosJpgDeSuCarpeta) {
    camara_->BorraArchivosViejos();
    QDir(carpeta_.path()).mkdir("album.jpg");
    for (const char* nombre : {"a.jpg", "B.JPG", "c.png", "album.jpg/d.jpg"}) {
        writeFile(carpeta_.filePath(nombre), "");
    }
    camara_->BorraArchivosViejos();
    EXPECT_EQ(Archivos(), QStringList({"album.jpg", "c.png"}));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath("album.jpg/d.jpg")));

    camara_->setRuta(carpeta_.filePath("no existe"));
    EXPECT_THROW(camara_->BorraArchivosViejos(), std::runtime_error);
}

TEST_F(WebCam, LaEsperaSeAcotaYAtiendeEventos) {
    QVariant tiempo = -5;
    camara_->SincronizaCamara(tiempo);
    EXPECT_EQ(tiempo, 0);

    QTimer::singleShot(0, [&] { control_.reset(); });
    QElapsedTimer reloj;
    reloj.start();
    tiempo = "25";
    camara_->SincronizaCamara(tiempo);
    EXPECT_EQ(tiempo, 10);
    EXPECT_GE(reloj.elapsed(), 9'990);
    EXPECT_FALSE(control_);
}

}  // namespace
