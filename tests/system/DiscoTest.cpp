/*
 * Checks that a workstation without disk space or write permission reports the failure, keeps its
 * data consistent and works again once the obstacle is gone. SinEspacio and SoloLectura impose the
 * obstacle for as long as they live, so their scope decides which operations meet it. The tests
 * run an operation inside that scope, compare the reply, and then repeat it or call Verifica
 * outside. The stations are separate processes, driven by text orders, which lets limits and
 * accounts apply to them alone.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryFile>

#include "system/Fabrica.h"

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// While it lives, a workstation finds no room beyond `holgura` bytes. Under scripts/full-disk-test the disk
// really is full; otherwise that is a limit on the size of each of its files.
class SinEspacio {
public:
    SinEspacio(const Estacion& estacion, qint64 holgura) : estacion_(estacion) {
        if (qEnvironmentVariableIsSet("RAZOZU_TEST_SMALL_DISK")) {
            EXPECT_TRUE(lastre_.open());
            // Ballast takes up all but the last bytes: with 1,000,000 available and a holgura of
            // 4096, it writes 995,904. The temporary file gives the space back when it is
            // destroyed.
            lastre_.write(QByteArray(QStorageInfo(QDir::tempPath()).bytesAvailable() - holgura, 'x'));
            lastre_.flush();
        } else {
            anterior_ = Limita(holgura);
        }
    }
    ~SinEspacio() {
        if (anterior_) Limita(*anterior_);
    }

private:
    rlim_t Limita(rlim_t bytes) const {
        rlimit limite{};
        prlimit(estacion_.Pid(), RLIMIT_FSIZE, nullptr, &limite);
        // Only the soft limit changes. The hard one stays as it was, so the destructor can raise
        // the soft limit again without privileges.
        const rlim_t anterior = std::exchange(limite.rlim_cur, bytes);
        EXPECT_EQ(prlimit(estacion_.Pid(), RLIMIT_FSIZE, &limite, nullptr), 0);
        return anterior;
    }

    const Estacion& estacion_;
    QTemporaryFile lastre_;
    std::optional<rlim_t> anterior_;
};

void EnLaCarpeta(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.setWorkingDirectory(CarpetaPrograma());
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120'000) && proceso.exitCode() == 0)
        << proceso.readAllStandardError().toStdString();
}

// Permissions do not hold root back.
struct EstacionSinPrivilegios : Estacion {
    EstacionSinPrivilegios() {
        if (geteuid() != 0) return;
        const QString nadie = "65534";
        // The folder changes hands while this process is still root and before the station
        // switches account; otherwise the station would lack permission even where the test
        // expects it to write.
        EnLaCarpeta("chown", {"-R", nadie + ':' + nadie, "."});
        EXPECT_EQ(Haz("usuario " + nadie), "ok");
    }
};

class SoloLectura {
public:
    explicit SoloLectura(QString ruta = ".") : ruta_(std::move(ruta)) {
        // The default "." is the program folder, because EnLaCarpeta runs the command there.
        EnLaCarpeta("chmod", {"-R", "a-w", ruta_});
    }
    ~SoloLectura() { EnLaCarpeta("chmod", {"-R", "u+w", ruta_}); }

private:
    QString ruta_;
};

constexpr char kSinEspacio[] = "No se logró (escribir|crear)|disco";

using DiscoLleno = ConFabrica;
EN_AMBOS_MOTORES(DiscoLleno);

// Each attempt has a little more room than the last, and so fails a little further on.
TEST_P(DiscoLleno, UnCierreQueNoCabeNoDejaRastroYSeRepiteCuandoHayLugar) {
    EstacionAbierta oficina;
    fabrica->Calcula(oficina);
    int fallidos = 0;
    // The step grows with the room: 0, 4096, 8704, 13888 and so on, which gives close steps at
    // first and still reaches 4 MB in few attempts.
    for (qint64 holgura = 0; holgura < 4'000'000; holgura += 4096 + holgura / 8, ++fallidos) {
        // The temporary before the comma lives until the end of the full expression, so the
        // closing runs without space, and the space is back before Verifica looks at the result.
        const QString respuesta = (SinEspacio(oficina, holgura), fabrica->Cierra(oficina));
        fabrica->Verifica();
        if (respuesta == "ok") {
            EXPECT_GT(fallidos, 2);
            return;
        }
        EXPECT_THAT(respuesta.toStdString(), ContainsRegex(kSinEspacio)) << holgura;
    }
    FAIL() << "It never closed.";
}

using DiscoLlenoConSQLite = ConInstalacion;

TEST_F(DiscoLlenoConSQLite, ElTerminalLoDiceYSigueCuandoHayLugar) {
    Fabrica fabrica;
    EstacionAbierta terminal;
    for (const qint64 holgura : {0, 100'000, 0}) {
        {
            const SinEspacio sinEspacio(terminal, holgura);
            // Registers until the first refusal, since some writes may still fit; the limit of
            // 1000 stops a run in which the restriction never takes hold. The next line checks
            // that the refusal lasts.
            for (int caben = 0; fabrica.Checa(terminal) == "ok";) ASSERT_LT(++caben, 1000);
            EXPECT_EQ(fabrica.Checa(terminal), Fabrica::kNoGuardado);
        }
        EXPECT_EQ(fabrica.Checa(terminal), "ok");
        fabrica.Verifica();
    }
}

using DiscoLlenoAlInstalar = ConCarpeta;

TEST_F(DiscoLlenoAlInstalar, NoDejaNadaQueImpidaArrancarDespues) {
    for (const qint64 holgura : {0, 4096, 20'000, 40'000, 100'000}) {
        // A new folder for each attempt, so that the second start meets only what this failed one
        // left. It is declared before the station and therefore outlives it.
        const QTemporaryDir vacia;
        qputenv("RAZOZU_DIR", vacia.path().toUtf8());
        Estacion estacion;
        const QString respuesta = (SinEspacio(estacion, holgura), estacion.Haz("arranca"));
        EXPECT_THAT(respuesta.toStdString(), ContainsRegex(kSinEspacio)) << holgura;
        EXPECT_EQ(estacion.Haz("arranca"), "ok") << holgura;
    }
}

using CarpetaDeSoloLectura = ConFabrica;
EN_AMBOS_MOTORES(CarpetaDeSoloLectura);

TEST_P(CarpetaDeSoloLectura, SoloSQLiteLaNecesitaParaArrancar) {
    EstacionSinPrivilegios estacion;
    const SoloLectura protegida;
    const std::string respuesta = estacion.Haz("arranca").toStdString();
    EXPECT_THAT(respuesta,
                ContainsRegex(GetParam() == Motor::SQLite ? "No hay permiso para escribir" : "^ok$"));
}

TEST_P(CarpetaDeSoloLectura, ElTerminalAbiertoGuardaODiceQueNo) {
    EstacionSinPrivilegios terminal;
    ASSERT_EQ(terminal.Haz("arranca"), "ok");
    for (int vez = 0; vez < 2; ++vez) {
        {
            // Files that it already has open still take its writes.
            const SoloLectura protegida;
            // Either answer is accepted here, but Verifica at the end still checks the data
            // against what was answered.
            EXPECT_THAT(fabrica->Checa(terminal), testing::AnyOf(QString("ok"), Fabrica::kNoGuardado));
        }
        EXPECT_EQ(fabrica->Checa(terminal), "ok");
    }
    fabrica->Verifica();
}

TEST_P(CarpetaDeSoloLectura, NoSeCierraUnPeriodoQueNoSePuedeArchivar) {
    EstacionSinPrivilegios oficina;
    ASSERT_EQ(oficina.Haz("arranca"), "ok");
    fabrica->Calcula(oficina);
    {
        const SoloLectura protegida;
        EXPECT_THAT(fabrica->Cierra(oficina).toStdString(), HasSubstr("No se logró escribir el archivo"));
    }
    fabrica->Verifica();
    EXPECT_EQ(fabrica->Cierra(oficina), "ok");
    fabrica->Verifica();
}

using CarpetaFueraDeAlcance = ConCarpeta;

// As when RAZOZU_DIR names another account's program folder: it is there, but this account cannot enter it.
TEST_F(CarpetaFueraDeAlcance, SeDiceQueNoSeLograCrearlaYPorQue) {
    const QByteArray ajena = QFile::encodeName(carpeta_.filePath("ajena"));
    qputenv("RAZOZU_DIR", ajena + "/razozu");
    ASSERT_TRUE(QDir().mkpath(CarpetaPrograma()));
    // Built before the parent folder is closed, because its chown has to run inside the program
    // folder. That command leaves the parent's owner alone, so mode 0 keeps the station out.
    EstacionSinPrivilegios estacion;
    ASSERT_EQ(::chmod(ajena.constData(), 0), 0);
    // Gives the mode back even when an expectation fails, so that the temporary folder can be
    // entered and removed.
    const auto devuelve = qScopeGuard([&] { ::chmod(ajena.constData(), 0700); });
    EXPECT_THAT(
        estacion.Haz("arranca").toStdString(),
        HasSubstr(
            ("No se logró crear la carpeta " + CarpetaPrograma() + " (Permiso denegado).").toStdString()));
}

using BitacoraDeSoloLectura = ConInstalacion;

// SQLite opens such a file for reading without a word, and a connection stays as it was opened.
TEST_F(BitacoraDeSoloLectura, ElTerminalSeReponeCuandoSeCorrigeElPermiso) {
    Fabrica fabrica;
    // The two files are only there while someone has the database open.
    EstacionAbierta otra;
    EXPECT_EQ(fabrica.Checa(otra), "ok");
    // One file at a time, each with a new terminal, so that a connection opened in the first round
    // cannot hide the effect of the second file.
    for (const QString archivo : {"riduzevi.db-wal", "riduzevi.db-shm"}) {
        EstacionSinPrivilegios terminal;
        ASSERT_EQ(terminal.Haz("arranca"), "ok");
        // Makes it connect anew.
        terminal.Haz("carpeta " + CarpetaPrograma());
        {
            const SoloLectura protegido(archivo);
            EXPECT_EQ(fabrica.Checa(terminal), Fabrica::kNoGuardado) << archivo;
        }
        EXPECT_EQ(fabrica.Checa(terminal), "ok") << archivo;
    }
    fabrica.Verifica();
}

}  // namespace
