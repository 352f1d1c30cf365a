#include "camera/ConCamara.h"

#include <sys/file.h>

#include <QDir>

#include "platform/files/Files.h"

// Two one-time leaks of the multimedia backend's libraries: a failed connection to the sound server, and a
// table that GLib abandons when it outgrows it. Our camera code allocates through neither.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:g_malloc\n";
}

ConCamara::ConCamara() : dispositivo_(sistema_.filePath("camara")) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("GST_PLUGIN_PATH", RAZOZU_CAMERA_DIR "/plugins");
    qputenv("GST_REGISTRY", RAZOZU_CAMERA_DIR "/registry.bin");
    qputenv("GST_PLUGIN_FEATURE_RANK", "v4l2deviceprovider:0,pipewiredeviceprovider:0,libcameraprovider:0");
    qunsetenv("RAZOZU_TEST_CAMERA");
    qputenv("XDG_RUNTIME_DIR", sistema_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", sistema_.path().toUtf8());

    const QString fugas = sistema_.filePath("fugas");
    platform::writeFile(fugas, __lsan_default_suppressions());
    qputenv("LSAN_OPTIONS", QString("suppressions='%1':print_suppressions=0").arg(fugas).toUtf8());
}

void ConCamara::EnchufaCamara() {
    ASSERT_TRUE(dispositivo_.open(QIODevice::WriteOnly));
    qputenv("RAZOZU_TEST_CAMERA", dispositivo_.fileName().toUtf8());
}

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

bool SeParece(const QColor& visto, const QColor& esperado) {
    return std::max({std::abs(visto.red() - esperado.red()), std::abs(visto.green() - esperado.green()),
                     std::abs(visto.blue() - esperado.blue())}) < 40;
}
