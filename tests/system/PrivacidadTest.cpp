#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>

#include "payroll/PeriodoDePago.h"
#include "platform/files/Files.h"
#include "system/Escrituras.h"
#include "system/Estacion.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

using Privacidad = ConEscrituras;

// The group that owns the file or folder.
gid_t Grupo(const QString& ruta) {
    struct stat estado {};
    return ::stat(QFile::encodeName(ruta).constData(), &estado) == 0 ? estado.st_gid : gid_t(-1);
}

void EsDelDueno(const QString& ruta, const std::string& deQuien) {
    EXPECT_EQ(Modo(ruta), QFileInfo(ruta).isDir() ? "700" : "600") << deQuien << ": " << ruta.toStdString();
}

TEST_F(Privacidad, LoQueElProgramaEscribeEnSuCarpetaEsSoloDeSuDueno) {
    for (const auto& [que, deja, escribe] : Escrituras()) {
        escribe();
        for (const QString& relativa : deja) EsDelDueno(Ruta(relativa), que);
    }
    for (QDirIterator todo(CarpetaPrograma(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         todo.hasNext();) {
        EsDelDueno(todo.next(), "y lo demás que dejaron");
    }
}

// A program folder given to a group, and two accounts of that group, each of whose own group is its alone,
// as an administrator sets up the workstations of an office.
class CarpetaDeGrupo : public ConCarpeta {
protected:
    static constexpr gid_t kGrupo = 47100;
    static inline const QString kCuenta = "usuario %1 47100";

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "Only root can act as two accounts that share a group.";
        ASSERT_NO_FATAL_FAILURE(DaAlGrupo(02770));
        umask_ = ::umask(077);
    }

    // The program folder, as the administrator gives it to the group.
    static void DaAlGrupo(mode_t modo) {
        const QByteArray carpeta = QFile::encodeName(CarpetaPrograma());
        ASSERT_EQ(::chown(carpeta.constData(), 0, kGrupo), 0);
        ASSERT_EQ(::chmod(carpeta.constData(), modo), 0);
    }
    void TearDown() override {
        if (umask_) ::umask(*umask_);
    }

private:
    std::optional<mode_t> umask_;
};

// With the set-group-id bit, as the administrator is told, and without it, as is easily done.
class CarpetaDeGrupoConModo : public CarpetaDeGrupo, public testing::WithParamInterface<mode_t> {
protected:
    void SetUp() override {
        CarpetaDeGrupo::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(DaAlGrupo(GetParam()));
    }
};

INSTANTIATE_TEST_SUITE_P(, CarpetaDeGrupoConModo, testing::Values(02770, 0770), [](const auto& caso) {
    return "Modo" + QString::number(caso.param, 8).toStdString();
});

TEST_P(CarpetaDeGrupoConModo, LoQueElProgramaHaceEnEllaEsDelGrupoYDeNadieMas) {
    const PeriodoDePago semana{QDate(2015, 3, 2), QDate(2015, 3, 8), FormaPago::kSemanal};
    Estacion oficina;
    ASSERT_EQ(oficina.Haz(kCuenta.arg(47101)), "ok");
    ASSERT_EQ(oficina.Haz("arranca"), "ok");
    ASSERT_EQ(oficina.Haz("alta 7"), "ok");

    Estacion terminal;
    ASSERT_EQ(terminal.Haz(kCuenta.arg(47102)), "ok");
    ASSERT_EQ(terminal.Haz("arranca"), "ok");
    ASSERT_EQ(terminal.Haz("checa 7 2015-03-02T08:00:00"), "ok");

    ASSERT_EQ(oficina.Haz("hoja " + semana.Texto()), "ok");
    const QString calculo = oficina.Haz("calcula " + semana.Texto());
    ASSERT_EQ(oficina.Haz("cierra"), "ok");
    EXPECT_EQ(terminal.Haz("archivo"), calculo);

    // The journals are there while the workstations have the database open.
    const QString clave = semana.ClaveCorte();
    for (const QString& relativa :
         QStringList{"riduzevi.db", "riduzevi.db-wal", "riduzevi.db-shm", "HuellasRiduzevi.db",
                     "origenes.ini", "RepAsist.htm", "wroot/riduzevi/fotos/anonimo.jpg",
                     "recibos/R" + clave + ".HTM", "recibos/D" + clave + ".csv"}) {
        EXPECT_TRUE(QFileInfo::exists(Ruta(relativa))) << relativa.toStdString();
    }
    for (QDirIterator todo(CarpetaPrograma(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         todo.hasNext();) {
        const QString ruta = todo.next();
        EXPECT_EQ(Grupo(ruta), kGrupo) << ruta.toStdString();
        EXPECT_EQ(Modo(ruta), todo.fileInfo().isDir() ? "2770" : "660") << ruta.toStdString();
    }
}

// A settings file that the account may not read is no missing file: taken for one, it would have the
// program set up a database of its own that no other workstation sees.
TEST_F(CarpetaDeGrupo, UnAjusteQueNoSePuedeLeerDetieneElArranqueAntesDeEscribir) {
    const QByteArray servidor =
        "[QTVRiduzevi]\r\nDriver=QPSQL\r\nDatabase=razozu\r\nHost=servidor\r\n"
        "[QTVHuellasChe]\r\nDriver=QPSQL\r\nDatabase=razozu\r\nHost=servidor\r\n";
    const QByteArray conectado = "[BASEDEDATOS]\r\nCONEXION=1\r\nCONEXIONFINGER=1\r\n";
    struct Caso {
        QString ilegible;
        QByteArray config;
        QString dice;
    };
    const Caso casos[]{
        {"config.ini", conectado, "No se logró leer el archivo %1 (Permiso denegado)."},
        {"config.qtv", conectado, "No se logró leer el archivo %1 (Permiso denegado)."},
        {"origenes.ini", conectado, "No se logró leer el archivo %1 (Permiso denegado)."},
        // Without [BASEDEDATOS] the start would rewrite it with the local files.
        {"origenes.ini",
         {},
         "del sistema. Verifique la base de datos. No se logró leer el archivo %1 "
         "(Permiso denegado)."},
    };
    for (const Caso& caso : casos) {
        const std::string donde = caso.ilegible.toStdString() + (caso.config.isEmpty() ? " alone" : "");
        QDir(CarpetaPrograma()).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(CarpetaPrograma()));
        ASSERT_NO_FATAL_FAILURE(DaAlGrupo(02770));
        EscribeArchivo("config.ini", caso.config);
        EscribeArchivo("origenes.ini", servidor);
        EscribeArchivo("config.qtv", "");
        // Left by another account of the group, for itself alone.
        const QByteArray ilegible = QFile::encodeName(Ruta(caso.ilegible));
        ASSERT_EQ(::chown(ilegible.constData(), 47102, kGrupo), 0);
        ASSERT_EQ(::chmod(ilegible.constData(), 0600), 0);
        const QStringList antes = QDir(CarpetaPrograma()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        Estacion oficina;
        ASSERT_EQ(oficina.Haz(kCuenta.arg(47101)), "ok");
        const std::string respuesta = oficina.Haz("arranca").toStdString();
        EXPECT_THAT(respuesta, HasSubstr(caso.dice.arg(Ruta(caso.ilegible)).toStdString())) << donde;
        // The account is of the group: that is not what is wrong.
        EXPECT_THAT(respuesta, Not(HasSubstr("grupo"))) << donde;
        EXPECT_EQ(LeeArchivo("origenes.ini"), servidor) << donde;
        EXPECT_EQ(QDir(CarpetaPrograma()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes) << donde;
    }
}

// As when the administrator forgot the account, or it has not logged in again since it was added.
TEST_F(CarpetaDeGrupo, UnaCuentaFueraDelGrupoOyeQueLeFaltaElGrupo) {
    {
        Estacion oficina;
        ASSERT_EQ(oficina.Haz(kCuenta.arg(47101)), "ok");
        ASSERT_EQ(oficina.Haz("arranca"), "ok");
    }
    Estacion ajena;
    ASSERT_EQ(ajena.Haz("usuario 47103"), "ok");
    // The group has no name on this computer, so it goes by its number.
    EXPECT_EQ(
        ajena.Haz("arranca"),
        QString("No se logró leer el archivo %1 (Permiso denegado). Esta cuenta no es del grupo 47100 de "
                "la carpeta %2. Agréguela al grupo y vuelva a iniciar la sesión.")
            .arg(Ruta("config.ini"), CarpetaPrograma()));
}

// A data source on a server is the administrator's setting. When config.ini does not say that it is set up,
// rewriting it with the local files would have this workstation work on databases that no other one sees.
// Nor is a database made for a source that cannot be written.
TEST_F(CarpetaDeGrupo, UnOrigenEnUnServidorNoSeReemplazaPorLosArchivosLocales) {
    const QByteArray servidor =
        "[QTVRiduzevi]\r\nDriver=QPSQL\r\nDatabase=razozu\r\nHost=servidor\r\n"
        "[QTVHuellasChe]\r\nDriver=QPSQL\r\nDatabase=razozu\r\nHost=servidor\r\n";
    const QString enServidor =
        "El origen de datos [%1] de " + Ruta("origenes.ini") +
        " es de un servidor (%3). Para usarlo, ponga %2=1 en la sección [BASEDEDATOS] de " +
        Ruta("config.ini") + '.';
    const QByteArray soloElPrincipal = "[BASEDEDATOS]\r\nCONEXION=1\r\n";
    struct Caso {
        std::string que;
        QByteArray config;
        QByteArray origenes;
        mode_t modo;  // of origenes.ini
        QString dice;
    };
    const Caso casos[]{
        {"main source, writable", {}, servidor, 0660, enServidor.arg("QTVRiduzevi", "CONEXION", "QPSQL")},
        {"main source, 640", {}, servidor, 0640, enServidor.arg("QTVRiduzevi", "CONEXION", "QPSQL")},
        {"fingerprint source, writable", soloElPrincipal, servidor, 0660,
         enServidor.arg("QTVHuellasChe", "CONEXIONFINGER", "QPSQL")},
        {"fingerprint source, 640", soloElPrincipal, servidor, 0640,
         enServidor.arg("QTVHuellasChe", "CONEXIONFINGER", "QPSQL")},
        // A mistyped driver: the host says where the administrator meant the data to be.
        {"main source, PSQL with host and port, writable",
         {},
         "[QTVRiduzevi]\r\nDriver=PSQL\r\nDatabase=razozu\r\nHost=servidor\r\nPort=5432\r\n",
         0660,
         enServidor.arg("QTVRiduzevi", "CONEXION", "PSQL")},
        {"fingerprint source, postgres with a host, 640", soloElPrincipal,
         "[QTVHuellasChe]\r\nDriver=postgres\r\nDatabase=razozu\r\nHost=servidor\r\n", 0640,
         enServidor.arg("QTVHuellasChe", "CONEXIONFINGER", "postgres")},
        {"main source, no driver but a host, writable",
         {},
         "[QTVRiduzevi]\r\nDatabase=razozu\r\nHost=servidor\r\n",
         0660,
         enServidor.arg("QTVRiduzevi", "CONEXION", "sin Driver")},
        // Naming no server, it is a damaged source of ours, which opens nothing as it is.
        {"main source, PSQL alone, writable",
         {},
         "[QTVRiduzevi]\r\nDriver=PSQL\r\nDatabase=razozu\r\n",
         0660,
         "ok"},
        // The local files of a folder that was moved, in a file that this account may not rewrite.
        {"moved local source, 640",
         {},
         "[QTVRiduzevi]\r\nDriver=QSQLITE\r\nDatabase=/antes/riduzevi.db\r\n",
         0640,
         "Atención. No se logro crear la conexion a la base de datos del sistema. Verifique la base de "
         "datos. "
         "No se logró escribir el archivo " +
             Ruta("origenes.ini") + " (Permiso denegado)."},
    };
    for (const Caso& caso : casos) {
        QDir(CarpetaPrograma()).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(CarpetaPrograma()));
        ASSERT_NO_FATAL_FAILURE(DaAlGrupo(02770));
        if (!caso.config.isEmpty()) EscribeArchivo("config.ini", caso.config);
        EscribeArchivo("origenes.ini", caso.origenes);
        ASSERT_EQ(::chmod(QFile::encodeName(Ruta("origenes.ini")).constData(), caso.modo), 0);
        const QStringList antes = QDir(CarpetaPrograma()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        Estacion oficina;
        ASSERT_EQ(oficina.Haz(kCuenta.arg(47101)), "ok");
        EXPECT_EQ(oficina.Haz("arranca"), caso.dice) << caso.que;
        EXPECT_EQ(Modo(Ruta("origenes.ini")), QString::number(caso.modo, 8)) << caso.que;
        if (caso.dice == "ok") {
            EXPECT_THAT(LeeArchivo("origenes.ini").toStdString(),
                        AllOf(HasSubstr(("Driver=QSQLITE\r\nDatabase=" + Ruta("riduzevi.db")).toStdString()),
                              Not(HasSubstr("PSQL"))))
                << caso.que;
            continue;
        }
        EXPECT_EQ(LeeArchivo("origenes.ini"), caso.origenes) << caso.que;
        EXPECT_EQ(QDir(CarpetaPrograma()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes)
            << caso.que;
    }
}

// A folder that still has its owner's own group was never given to the workstations' group. Joining that
// group is no fix, and for root's an unsafe one.
TEST_F(CarpetaDeGrupo, UnaCarpetaQueNoSeDioAUnGrupoNoPideEntrarEnElDeSuDueno) {
    const QString nuncaDada = "La carpeta " + CarpetaPrograma() +
                              " es del grupo %1, no del grupo de las estaciones: désela con chgrp, como dice "
                              "el README.";
    const QString faltaElGrupo = "Esta cuenta no es del grupo %1 de la carpeta " + CarpetaPrograma() +
                                 ". Agréguela al grupo y vuelva a iniciar la sesión.";
    struct Caso {
        uid_t dueno;
        gid_t grupo;
        QString dice;
    };
    // Debian lists sync with the group nogroup, so the group numbered as it, adm, is somebody else's: as a
    // workstations' group is when it was made before the account.
    const passwd* sync = ::getpwnam("sync");
    ASSERT_TRUE(sync && sync->pw_gid != sync->pw_uid);
    const group* adm = ::getgrgid(sync->pw_uid);
    const Caso casos[]{
        {0, 0, nuncaDada.arg("root")},
        // Nobody of that number is listed, so its own group is the one numbered as it.
        {47101, 47101, nuncaDada.arg(47101)},
        {sync->pw_uid, sync->pw_uid, faltaElGrupo.arg(adm ? adm->gr_name : QString::number(sync->pw_uid))},
    };
    for (const Caso& caso : casos) {
        const QByteArray carpeta = QFile::encodeName(CarpetaPrograma());
        ASSERT_EQ(::chown(carpeta.constData(), caso.dueno, caso.grupo), 0);
        ASSERT_EQ(::chmod(carpeta.constData(), 02770), 0);
        Estacion ajena;
        ASSERT_EQ(ajena.Haz("usuario 47103"), "ok");
        EXPECT_EQ(ajena.Haz("arranca"),
                  "No se logró leer el archivo " + Ruta("config.ini") + " (Permiso denegado). " + caso.dice)
            << caso.dueno << ':' << caso.grupo;
    }
}

// What the folder grants its group decides, not who makes the entry: here root, who is not of the group.
TEST_F(CarpetaDeGrupo, ElModoDeLaCarpetaDecideAunSinSerDelGrupo) {
    struct Caso {
        mode_t carpeta;
        bool delGrupo;
    };
    const Caso casos[]{{02770, true}, {0770, true}, {0750, false}, {0700, false}};
    for (const Caso& caso : casos) {
        const QString carpeta = Ruta(QString::number(caso.carpeta, 8));
        const QByteArray nombre = QFile::encodeName(carpeta);
        ASSERT_TRUE(QDir().mkdir(carpeta));
        ASSERT_EQ(::chown(nombre.constData(), 0, kGrupo), 0);
        ASSERT_EQ(::chmod(nombre.constData(), caso.carpeta), 0);
        platform::makeFolder(carpeta + "/fotos/nuevas");
        platform::writeFile(carpeta + "/pagina.htm", "<html>");
        platform::makeFile(carpeta + "/base.db");

        for (const QString entrada : {"pagina.htm", "base.db", "fotos", "fotos/nuevas"}) {
            const QString ruta = carpeta + '/' + entrada;
            const std::string donde =
                "in a folder " + Modo(carpeta).toStdString() + ": " + entrada.toStdString();
            const bool esCarpeta = QFileInfo(ruta).isDir();
            EXPECT_EQ(Modo(ruta), caso.delGrupo ? (esCarpeta ? "2770" : "660") : (esCarpeta ? "700" : "600"))
                << donde;
            EXPECT_EQ(Grupo(ruta) == kGrupo, caso.delGrupo || caso.carpeta & S_ISGID) << donde;
        }
    }
}

}  // namespace
