#include <unistd.h>

#include <QGuiApplication>
#include <csignal>
#include <cstdio>

#include "photo/Fotografia.h"

namespace {

constexpr unsigned kSegundosDeGracia = 20;

// Nobody watches this program, and a driver can block beyond the reach of any timer of the event loop.
void TerminaALoMasEn(unsigned segundos) {
    std::signal(SIGALRM, [](int) {
        constexpr char kAviso[] = "Lumifot3: La cámara no responde.\n";
        [[maybe_unused]] const auto escritos = write(STDERR_FILENO, kAviso, sizeof kAviso - 1);
        _exit(EXIT_FAILURE);
    });
    alarm(segundos);
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt sees them: it would take some for options of its own.
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);

    // No window, so no display is needed; and our one line is all that a failure prints.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int soloElNombre = 1;
    const QGuiApplication aplicacion(soloElNombre, argv);

    try {
        const Encargo encargo = LeeEncargo(argumentos);
        TerminaALoMasEn(encargo.espera.count() + kSegundosDeGracia);
        Fotografia(encargo);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Lumifot3: %s\n", qUtf8Printable(QString(error.what()).simplified()));
        return EXIT_FAILURE;
    }
}
