#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>

#include "payroll/PeriodoDePago.h"
#include "platform/files/Files.h"
#include "system/Escrituras.h"
#include "system/Estacion.h"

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
        const QByteArray carpeta = QFile::encodeName(CarpetaPrograma());
        ASSERT_EQ(::chown(carpeta.constData(), 0, kGrupo), 0);
        ASSERT_EQ(::chmod(carpeta.constData(), 02770), 0);
        umask_ = ::umask(077);
    }
    void TearDown() override {
        if (umask_) ::umask(*umask_);
    }

private:
    std::optional<mode_t> umask_;
};

TEST_F(CarpetaDeGrupo, LoQueElProgramaHaceEnEllaEsDelGrupoYDeNadieMas) {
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
