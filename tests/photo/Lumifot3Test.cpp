/*
 * Runs the Lumifot3 program as a child process and judges it from outside, by its exit code, its
 * line on stderr, the time it takes and the files it leaves. A test plugs in or occupies the
 * camera, starts one or more processes in the temporary folder, and passes each to Queja, which
 * waits for the end. Photos are inspected only after that wait, when the program has finished
 * writing.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <list>

#include "camera/ConCamara.h"
#include "support/Impresion.h"
#include "support/Instalacion.h"

namespace {

class Lumifot3 : public ConCamara {
protected:
    QProcess& Inicia(const QStringList& argumentos) {
        QProcess& proceso = procesos_.emplace_back();
        proceso.setWorkingDirectory(carpeta_.path());
        proceso.start(RAZOZU_BIN_DIR "/Lumifot3", argumentos);
        return proceso;
    }

    // Its line on stderr, which it must print exactly when it fails.
    static QString Queja(QProcess& proceso) {
        // waitForFinished also returns false for a process that has already ended, as may happen
        // when several run at once, so the state decides then.
        EXPECT_TRUE(proceso.waitForFinished(60'000) || proceso.state() == QProcess::NotRunning);
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        const QString queja = proceso.readAllStandardError();
        EXPECT_EQ(queja.count('\n'), proceso.exitCode() == 0 ? 0 : 1) << queja.toStdString();
        return queja.trimmed();
    }

    void CompruebaFoto(const QString& nombre) {
        const QImage foto(carpeta_.filePath(nombre), "JPEG");
        ASSERT_EQ(foto.size(), QSize(320, 240)) << nombre.toStdString();
        EXPECT_TRUE(SeParece(foto.pixelColor(160, 120), Qt::red));
        // The terminal has it write into the program folder, whose files are their owner's alone.
        EXPECT_EQ(Modo(carpeta_.filePath(nombre)), "600");
    }

private:
    // A list, because Inicia hands out references that must survive later starts, and a QProcess
    // cannot be moved to new storage.
    std::list<QProcess> procesos_;
};

TEST_F(Lumifot3, EsperaYGuardaLaFotoEnLaRutaRelativa) {
    EnchufaCamara();
    QDir(carpeta_.path()).mkpath("wroot/cámara web");
    QElapsedTimer reloj;
    reloj.start();
    // The clock starts before the process, so the 2 seconds asked for must fit within the measured
    // time. The backslashes must end up as folder separators.
    EXPECT_EQ(Queja(Inicia({"0", "2", "wroot\\cámara web\\17.jpg"})), "");
    EXPECT_GE(reloj.elapsed(), 2000);
    CompruebaFoto("wroot/cámara web/17.jpg");
}

TEST_F(Lumifot3, RegistrosSeguidosSeTurnanLaCamara) {
    EnchufaCamara();
    const QStringList fotos{"1.jpg", "2.jpg", "3.jpg"};
    QList<QProcess*> procesos;
    // All three are started before any is waited for, so they compete for the camera.
    for (const QString& foto : fotos) procesos << &Inicia({"0", "3", foto});
    for (QProcess* proceso : procesos) EXPECT_EQ(Queja(*proceso), "");
    EXPECT_EQ(Archivos(), fotos);
    for (const QString& foto : fotos) CompruebaFoto(foto);
}

TEST_F(Lumifot3, SinCamaraOConLaCamaraOcupadaFallaSinDejarArchivo) {
    EXPECT_EQ(Queja(Inicia({"0", "10", "1.jpg"})), "Lumifot3: No hay ninguna cámara conectada.");
    EnchufaCamara();
    OcupaCamara();
    EXPECT_EQ(Queja(Inicia({"0", "0", "1.jpg"})), "Lumifot3: La cámara no entregó ninguna imagen.");
    EXPECT_EQ(Archivos(), QStringList());
}

TEST_F(Lumifot3, RechazaArgumentosMalos) {
    EnchufaCamara();
    // The waits -1 and 11 lie just outside the 0 and 10 used above. The last path holds a line
    // break, which the complaint must not repeat raw, since Queja accepts a single newline.
    const QList<QStringList> casos{{},
                                   {"0", "1"},
                                   {"1", "1", "1.jpg"},
                                   {"0", "-1", "1.jpg"},
                                   {"0", "11", "1.jpg"},
                                   {"0", "uno", "1.jpg"},
                                   {"0", "1", ""},
                                   {"0", "1", "1.jpg", "-reverse"},
                                   {"0", "1", "."},
                                   {"0", "1", "no\nexiste/1.jpg"}};
    for (const QStringList& caso : casos) EXPECT_NE(Queja(Inicia(caso)), "") << caso.join(' ').toStdString();
    EXPECT_EQ(Archivos(), QStringList());
}

// Somebody of the group that shares the folder put it there, leading out of it.
TEST_F(Lumifot3, NoGuardaDondeLlevaUnEnlace) {
    EnchufaCamara();
    const QTemporaryDir fuera;
    // The link's target does not exist yet, so a write that followed the link would create it, and
    // the last check would see it.
    ASSERT_TRUE(QFile::link(fuera.filePath("1.jpg"), carpeta_.filePath("1.jpg")));
    EXPECT_EQ(Queja(Inicia({"0", "0", "1.jpg"})),
              "Lumifot3: No se logró escribir el archivo 1.jpg (es un enlace simbólico).");
    EXPECT_FALSE(QFileInfo::exists(fuera.filePath("1.jpg")));
}

}  // namespace
