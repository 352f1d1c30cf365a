/*
 * The camera is a temporary file. Its name in RAZOZU_TEST_CAMERA makes it exist, and the lock on
 * it tells whether somebody is using it. The constructor sets the environment before a test body
 * runs, with rank 0 for the providers of real devices, and child processes inherit it.
 */
#include "camera/ConCamara.h"

#include <sys/file.h>

#include <QDir>

ConCamara::ConCamara() : dispositivo_(sistema_.filePath("camara")) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("GST_PLUGIN_PATH", RAZOZU_CAMERA_DIR "/plugins");
    qputenv("GST_REGISTRY", RAZOZU_CAMERA_DIR "/registry.bin");
    qputenv("GST_PLUGIN_FEATURE_RANK", "v4l2deviceprovider:0,pipewiredeviceprovider:0,libcameraprovider:0");
    qunsetenv("RAZOZU_TEST_CAMERA");
    qputenv("XDG_RUNTIME_DIR", sistema_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", sistema_.path().toUtf8());
}

void ConCamara::EnchufaCamara() {
    ASSERT_TRUE(dispositivo_.open(QIODevice::WriteOnly));
    qputenv("RAZOZU_TEST_CAMERA", dispositivo_.fileName().toUtf8());
}

// Takes the lock without waiting and returns it at once. A lock belongs to one opening of the
// file, so a camera running in this same process counts as busy too.
bool ConCamara::CamaraEstaLibre() {
    return flock(dispositivo_.handle(), LOCK_EX | LOCK_NB) == 0 && flock(dispositivo_.handle(), LOCK_UN) == 0;
}

void ConCamara::OcupaCamara() {
    ASSERT_EQ(flock(dispositivo_.handle(), LOCK_EX | LOCK_NB), 0);
}

QStringList ConCamara::Archivos() const {
    return QDir(carpeta_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The worst channel decides: a difference of 39 passes and one of 40 does not.
bool SeParece(const QColor& visto, const QColor& esperado) {
    return std::max({std::abs(visto.red() - esperado.red()), std::abs(visto.green() - esperado.green()),
                     std::abs(visto.blue() - esperado.blue())}) < 40;
}
