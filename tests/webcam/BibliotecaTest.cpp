
#include "camera/ConCamara.h"
#include "platform/components/ClassRegistry.h"
#include "platform/components/Component.h"
#include "platform/components/CreateControl.h"
#include "support/Exportaciones.h"
#include "support/Impresion.h"
#include "webcam/IWebCam.h"

using namespace platform;

namespace {

using QTVwebCam = ConCamara;

const QString kBiblioteca = RAZOZU_BIN_DIR "/libQTVwebCam.so";

#define ENTRADA(nombre) Exportada<decltype(nombre)>(kBiblioteca, #nombre)

TEST_F(QTVwebCam, ExportaSoloSusCuatroEntradas) {
    EXPECT_EQ(Exportaciones(kBiblioteca), QStringList({"DllCanUnloadNow", "DllGetClassObject",
                                                       "DllRegisterServer", "DllUnregisterServer"}));
}

TEST_F(QTVwebCam, SeCreaPorSuNombreMientrasEstaRegistrada) {
    QWidget anfitrion;
    ASSERT_TRUE(registerClass("Otra.clase", "/opt/libOtra.so"));
    EXPECT_FALSE(createControl("Otra.clase", &anfitrion));
    EXPECT_FALSE(createControl(kClaseWebCam, &anfitrion));

    ASSERT_EQ(ENTRADA(DllRegisterServer)(), ComponentResult::Ok);
    QWidget* control = createControl(kClaseWebCam, &anfitrion);
    ASSERT_TRUE(qobject_cast<IWebCam*>(control));
    EXPECT_EQ(control->parent(), &anfitrion);
    EXPECT_EQ(control->property("Calidad"), 75);

    ASSERT_EQ(ENTRADA(DllUnregisterServer)(), ComponentResult::Ok);
    EXPECT_FALSE(createControl(kClaseWebCam, &anfitrion));
    EXPECT_EQ(registeredLibrary("Otra.clase"), "/opt/libOtra.so");
}

TEST_F(QTVwebCam, AvisaSiNoLograRegistrarse) {
    qputenv("XDG_CONFIG_HOME", "/dev/null");
    EXPECT_EQ(ENTRADA(DllRegisterServer)(), ComponentResult::Failed);
}

TEST_F(QTVwebCam, SePuedeDescargarCuandoNoQuedaNadaSuyo) {
    const auto sePuedeDescargar = [] { return ENTRADA(DllCanUnloadNow)() == ComponentResult::Ok; };
    ClassFactory* fabrica = nullptr;
    EXPECT_EQ(ENTRADA(DllGetClassObject)("QTVwebCam.otra", &fabrica), ComponentResult::UnknownClass);
    EXPECT_TRUE(sePuedeDescargar());

    ASSERT_EQ(ENTRADA(DllGetClassObject)(kClaseWebCam, &fabrica), ComponentResult::Ok);
    EXPECT_FALSE(sePuedeDescargar());
    QWidget* control = fabrica->create(nullptr);
    delete fabrica;
    EXPECT_FALSE(sePuedeDescargar());
    delete control;
    EXPECT_TRUE(sePuedeDescargar());
}

}  // namespace
