#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <thread>

#include "admin/BandaSuperior.h"
#include "admin/frmAVI.h"
#include "app/Inicio.h"
#include "controls/Escritorio.h"
#include "controls/ExportaRejilla.h"
#include "controls/Listas.h"
#include "controls/usrCombo.h"
#include "core/Arranque.h"
#include "core/Carpeta.h"
#include "core/CodificaTexto.h"
#include "core/Globales.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/Cierre.h"
#include "payroll/Nomina.h"
#include "personnel/FormatoCredencial.h"
#include "personnel/FotoDelEmpleado.h"
#include "personnel/HuellaDelEmpleado.h"
#include "personnel/frmCredencial.h"
#include "platform/database/ConnectionPool.h"
#include "platform/database/DataSource.h"
#include "platform/database/SqliteConnection.h"
#include "platform/files/Files.h"
#include "platform/widgets/Grid.h"
#include "reports/frmRepAsistencias.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"
#include "system/Estacion.h"
#include "terminal/Cuadro.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const QString kNoEscribeEnEnlace = "No se logró escribir el archivo %1 (es un enlace simbólico).";
const QString kNoLeeFuera = "No se logró leer el archivo %1 (lleva fuera de la carpeta del programa).";

// What the start says when it cannot go on; empty when it starts.
QString Arranca() {
    try {
        PreparaInstalacion();
        return {};
    } catch (const FalloDeArranque& fallo) {
        return QString(fallo.what()) + ' ' + fallo.causa;
    }
}

// Empty when the file is not there.
QByteArray Contenido(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The program folder, and beside it a folder of somebody else's, where the links that another account of the
// group put in the program folder lead.
struct ConEnlaces : ConCarpeta {
    ConEnlaces() {
        qputenv("RAZOZU_DIR", carpeta_.filePath("programa").toUtf8());
        QDir(carpeta_.path()).mkpath("programa");
        QDir(carpeta_.path()).mkpath("ajena");
    }

    // In place of whatever was at `relativa`, a link to a file of the other folder that holds `contenido` and
    // that its owner alone may write; or, without a content, to one that is not there.
    void Enlaza(const QString& relativa, const std::optional<QByteArray>& contenido) {
        ajeno_ = carpeta_.filePath("ajena/" + QFileInfo(relativa).fileName());
        contenido_ = contenido;
        if (contenido) {
            QFile archivo(ajeno_);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(*contenido) == contenido->size());
            ASSERT_TRUE(archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        enlace_ = Ruta(relativa);
        QDir().mkpath(QFileInfo(enlace_).path());
        QFile::remove(enlace_);
        ASSERT_TRUE(QFile::link(ajeno_, enlace_));
    }

    // The link and the file that it leads to are as they were, byte for byte and in its mode; or that file is
    // still not there.
    void SiguenIntactos() const {
        EXPECT_EQ(QFileInfo(enlace_).symLinkTarget(), ajeno_);
        if (contenido_) {
            EXPECT_TRUE(Contenido(ajeno_) == *contenido_) << "It was written.";
            EXPECT_EQ(Modo(ajeno_), "640");
        } else {
            EXPECT_FALSE(QFileInfo::exists(ajeno_));
        }
    }

    // What the program wrote, if anything, holds that file neither as text, its lines joined, nor embedded.
    void NoLoContiene(const QString& relativa) const {
        const QByteArray escrito = Contenido(Ruta(relativa));
        EXPECT_FALSE(escrito.contains(contenido_.value().trimmed()) ||
                     escrito.contains(contenido_->toBase64()))
            << relativa.toStdString();
    }

    Guion guion;
    QString enlace_;
    QString ajeno_;
    std::optional<QByteArray> contenido_;
};

struct Caso {
    const char* nombre;
    // Done before the link is put in place.
    std::function<void()> antes;
    QString enlace;
    std::optional<QByteArray> ajeno;
    // What meets the link; it returns what the person or the caller is told, if anything.
    std::function<QString(ConEnlaces&)> haz;
    // With %1 for the link's path; empty when nothing is refused.
    QString dicho;
    // Something that the program wrote, which must not hold the other file.
    QString escrito;
};

void Instala() {
    ASSERT_EQ(Arranca(), "");
    AltaEmpleado("1000", "Ana", "Peña");
}

const Caso kCasos[]{
    {"Origenes", {}, "origenes.ini", "[AJENO]\nclave=1\n", [](auto&) { return Arranca(); }, kNoLeeFuera},
    // It takes the logo for missing and would make it where the link leads.
    {"LogotipoQueLlevaANada", {}, "Credenciales/LOGOTIPO.gif", {}, [](auto&) { return Arranca(); }},
    {"BaseNueva",
     {},
     "riduzevi.db",
     "",
     [](auto&) { return Arranca(); },
     "No se logró crear el archivo %1 (es un enlace simbólico)."},
    // An administrator has set the source up, so nothing makes the file: the engine opens it.
    {"BaseYaConfigurada",
     [] {
         ASSERT_EQ(Arranca(), "");
         platform::closeIdleConnections();
         EscribeArchivo("config.ini", "[BASEDEDATOS]\nCONEXION=1\nCONEXIONFINGER=1\n");
     },
     "riduzevi.db", "", [](auto&) { return Arranca(); },
     "No se logró abrir la base de datos %1. El archivo es un enlace simbólico."},
    {"FormatoDeCredencial", Instala, "Credenciales/GAFETE.ANV", "root:$6$secreto:19000:0:99999:7:::\n",
     [](ConEnlaces& prueba) {
         QString causa;
         prueba.guion.Error("No se lograron generar las credenciales.", causa);
         QWidget& credenciales = *AbreHija<frmCredencial>();
         Control<platform::Grid>(credenciales, "sprEmp").cells().setAllChecked(true);
         Pulsa(credenciales, "cmdGenerar");
         return causa;
     },
     "No se logró leer el archivo %1 (es un enlace simbólico).", "Credenciales/CRED.HTM"},
    {"FotoEnLaHojaGuardada",
     Instala,
     "wroot/riduzevi/fotos/1000.jpg",
     // Enough of a JPEG to be taken for one.
     "\xFF\xD8\xFF\xE1 foto privada",
     [](ConEnlaces& prueba) {
         QWidget& hoja = *AbreHija<frmRepAsistencias>();
         Pulsa(hoja, "chkTodos");
         Pulsa(hoja, "cmdBuscar");
         EXPECT_TRUE(LeeArchivo("RepAsist.htm").contains("fotos/1000.jpg"));
         prueba.guion.Archivo(Ruta("copia"));
         Pulsa(*Ventana("frmReporte"), "cmdGuardar");
         return QString();
     },
     {},
     "copia.htm"},
    {"FotoNuevaQueLlevaANada",
     Instala,
     "wroot/riduzevi/fotos/7.jpg",
     {},
     [](ConEnlaces& prueba) {
         FotoDelEmpleado foto;
         prueba.guion.Archivo(Ruta(kCarpetaFotos + "/anonimo.jpg"));
         QTest::mouseClick(&foto, Qt::LeftButton);
         try {
             foto.Guarda("7");
             return QString();
         } catch (const platform::FileError& error) {
             return QString(error.what());
         }
     },
     kNoEscribeEnEnlace},
    // The user names the file, but the link there is another account's.
    {"ExportacionQueLlevaAOtroArchivo",
     {},
     "datos.CSV",
     "ajeno,1\r\n",
     [](ConEnlaces& prueba) {
         QString causa;
         prueba.guion.Archivo(Ruta("datos")).Error("No se logró guardar el reporte.", causa);
         ExportaCSV(nullptr, [] { return EncabezadoCSV("TITULO.", "Subtitulo."); });
         return causa;
     },
     kNoEscribeEnEnlace},
};

void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class Enlace : public ConEnlaces, public testing::WithParamInterface<Caso> {};
INSTANTIATE_TEST_SUITE_P(, Enlace, testing::ValuesIn(kCasos),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(Enlace, NadaSeEscribeNiSeCopiaDeDondeLleva) {
    const Caso& caso = GetParam();
    if (caso.antes) caso.antes();
    Enlaza(caso.enlace, caso.ajeno);
    const QString dicho = caso.haz(*this);
    if (caso.dicho.isEmpty()) {
        EXPECT_EQ(dicho, "");
    } else {
        EXPECT_THAT(dicho.toStdString(), HasSubstr(caso.dicho.arg(enlace_).toStdString()));
    }
    SiguenIntactos();
    if (!caso.escrito.isEmpty()) NoLoContiene(caso.escrito);
}

// Root would write anything; an ordinary account, what it owns.
TEST_F(ConEnlaces, TampocoEnLaCuentaDeQuienEsElArchivo) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can act as another account.";
    const QString nadie = "65534";
    Enlaza("origenes.ini", "[AJENO]\nclave=1\n");
    ASSERT_EQ(QProcess::execute("chown", {"-R", nadie + ':' + nadie, carpeta_.path()}), 0);
    Estacion estacion;
    ASSERT_EQ(estacion.Haz("usuario " + nadie), "ok");
    EXPECT_THAT(estacion.Haz("arranca").toStdString(), HasSubstr(kNoLeeFuera.arg(enlace_).toStdString()));
    SiguenIntactos();
}

// The terminal shows it to whoever stands before it.
TEST_F(ConEnlaces, ElTerminalNoMuestraLaFotoADondeLleva) {
    Instala();
    Enlaza(kCarpetaFotos + "/1000.jpg", LeeArchivo(kCarpetaFotos + "/anonimo.jpg"));
    EXPECT_TRUE(LeeImagen(kCarpetaFotos, "1000.jpg").isNull());
    EXPECT_FALSE(LeeImagen(kCarpetaFotos, "anonimo.jpg").isNull());
    SiguenIntactos();
}

// As an administrator may put the program folder on another disk, and its photos in another of its folders,
// naming it through the link.
TEST_F(ConEnlaces, UnaCarpetaQueEsEnlaceSigueSirviendo) {
    QDir(carpeta_.path()).mkpath("disco/wroot/riduzevi");
    QDir(carpeta_.path()).mkpath("disco/archivo/fotos");
    ASSERT_TRUE(QFile::link(carpeta_.filePath("disco"), carpeta_.filePath("enlace")));
    ASSERT_TRUE(
        QFile::link(carpeta_.filePath("enlace/archivo/fotos"), carpeta_.filePath("disco/" + kCarpetaFotos)));
    qputenv("RAZOZU_DIR", carpeta_.filePath("enlace").toUtf8());
    Instala();

    FotoDelEmpleado foto;
    guion.Archivo(carpeta_.filePath("disco/archivo/fotos/anonimo.jpg"));
    QTest::mouseClick(&foto, Qt::LeftButton);
    foto.Guarda("1000");
    const QByteArray guardada = platform::readFile(carpeta_.filePath("disco/archivo/fotos/1000.jpg"));
    EXPECT_EQ(guardada, LeeArchivo(kCarpetaFotos + "/anonimo.jpg"));

    QWidget& hoja = *AbreHija<frmRepAsistencias>();
    Pulsa(hoja, "chkTodos");
    Pulsa(hoja, "cmdBuscar");
    guion.Archivo(Ruta("copia"));
    Pulsa(*Ventana("frmReporte"), "cmdGuardar");
    EXPECT_TRUE(LeeArchivo("copia.htm").contains(guardada.toBase64()));
}

// A way out of the program folder other than a link at a file's own name: a folder of the program folder that
// leads to another account's, a settings file that leads out, a pipe where a file should be.

// Every entry of a folder, the folder itself included, with its mode and group, and its content or where it
// leads; links are not followed.
QStringList Todo(const QString& carpeta) {
    const auto entrada = [&carpeta](const QString& ruta) {
        struct stat estado {};
        ::lstat(QFile::encodeName(ruta).constData(), &estado);
        const QFileInfo info(ruta);
        return QDir(carpeta).relativeFilePath(ruta) + ' ' + QString::number(estado.st_mode, 8) + ' ' +
               QString::number(estado.st_gid) + ' ' +
               (info.isSymLink() ? info.symLinkTarget() : QString::fromLatin1(Contenido(ruta).toHex()));
    };
    QStringList todo{entrada(carpeta)};
    for (QDirIterator dentro(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
         dentro.hasNext();) {
        todo << entrada(dentro.next());
    }
    todo.sort();
    return todo;
}

// A pipe that nobody writes, in place of a file. Whoever still has it open after a while, as one that waits
// on it, is let go, so that the test goes on and tells.
class Tuberia {
public:
    explicit Tuberia(const QString& ruta)
        : nombre_(QFile::encodeName(ruta)), hilo_([this](const std::stop_token& alto) {
              for (int vez = 0; vez < 200 && !alto.stop_requested(); ++vez) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (vez < 40) continue;
                  const int escritura = ::open(nombre_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (escritura < 0) continue;
                  esperada_ = true;
                  ::close(escritura);
              }
          }) {}
    ~Tuberia() {
        hilo_.request_stop();
        hilo_.join();
    }

    // Whether the program waited on it.
    bool Esperada() const { return esperada_; }

private:
    QByteArray nombre_;
    std::atomic<bool> esperada_ = false;
    std::jthread hilo_;
};

void Planta(const QString& relativa, const std::function<void(const QString&)>& como) {
    const QString ruta = Ruta(relativa);
    QDir().mkpath(QFileInfo(ruta).path());
    QDir(ruta).removeRecursively();
    QFile::remove(ruta);
    como(ruta);
}

// The program's own settings, scrambled with the key that the program uses when config.ini names none.
QByteArray ConfigQtv(const QString& empresa) {
    return CodificaTexto("mervoltan", "[CLIENTE]\r\nEMPRESA=" + empresa + "\r\n", kCodifica).toLatin1();
}

// A photo that the user picks from outside either folder.
QString FotoElegida(const QTemporaryDir& carpeta) {
    const QString ruta = carpeta.filePath("elegida.jpg");
    QFile::copy(":/instalacion/" + kCarpetaFotos + "/anonimo.jpg", ruta);
    return ruta;
}

struct Salida {
    const char* nombre;
    // Done before the way out is put in place.
    std::function<void()> antes;
    // What the other account puts below the program folder: a link to its folder, or to a file there, or a
    // pipe when empty.
    QString lugar;
    QString destino;
    // The files of the other account's folder.
    QMap<QString, QByteArray> ajenos;
    // What meets it; it returns what the person or the caller is told, if anything.
    std::function<QString(const QTemporaryDir&, Guion&)> haz;
    // With %1 for the path of `lugar`.
    QString dicho;
};

const QString kCreaFuera = "No se logró crear la carpeta %1 (lleva fuera de la carpeta del programa).";
const QString kNoEsArchivo = "No se logró leer el archivo %1 (no es un archivo común).";

template <typename Haz>
QString LoQueDice(Haz haz) {
    try {
        haz();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

const Salida kSalidas[]{
    {"CredencialesAlArrancar",
     {},
     kCarpetaCredenciales,
     "",
     {{"LOGOTIPO.gif", "GIF89a del otro"}, {"notas.txt", "las notas del otro\n"}},
     [](auto&, auto&) { return Arranca(); },
     kCreaFuera},
    {"RecibosAlCerrar",
     Instala,
     kCarpetaRecibos,
     "",
     {{"nomina.csv", "la nomina del otro\n"}},
     [](auto&, auto&) {
         return LoQueDice([] {
             const PeriodoDePago semana{QDate(2015, 3, 2), QDate(2015, 3, 8), FormaPago::kSemanal};
             const Nomina nomina = CalculaNomina(semana, {AltaEmpleado("7", "Ana", "Peña")});
             CierraPeriodo(nomina, GeneraRecibos(nomina, {semana.inicio, semana.fin, 1}));
         });
     },
     kCreaFuera},
    {"FotosAlGuardarUna",
     Instala,
     kCarpetaFotos,
     "",
     {{"boda.jpg", "\xFF\xD8\xFF\xE1 la boda del otro"}},
     [](const QTemporaryDir& carpeta, Guion& guion) {
         FotoDelEmpleado foto;
         guion.Archivo(FotoElegida(carpeta));
         QTest::mouseClick(&foto, Qt::LeftButton);
         return LoQueDice([&foto] { foto.Guarda("boda"); });
     },
     kCreaFuera},
    {"ConfigQtvQueLlevaFuera",
     {},
     "config.qtv",
     "llave",
     {{"llave", ConfigQtv("LLAVE PRIVADA DEL OTRO")}},
     [](auto&, auto&) { return Arranca(); },
     "No se logró leer el archivo %1 (lleva fuera de la carpeta del programa)."},
    {"HuellaQueLlevaFuera",
     Instala,
     kCarpetaCredenciales + "/huellaN.gif",
     "retrato.gif",
     // A picture of a single dot.
     {{"retrato.gif",
       QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010"
                           "001000002024401003b")}},
     [](auto&, auto&) { return HuellaDelEmpleado(0).text(); },
     "Sin huella"},
    {"TuberiaEnConfigQtv", {}, "config.qtv", {}, {}, [](auto&, auto&) { return Arranca(); }, kNoEsArchivo},
    {"TuberiaEnElLogotipo",
     Instala,
     kCarpetaCredenciales + "/LOGOTIPO.gif",
     {},
     {},
     [](auto&, auto&) { return Texto(BandaSuperior(), "imgLogoEmpresa"); },
     "Mi Empresa"},
};

void PrintTo(const Salida& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class Fuera : public ConEnlaces, public testing::WithParamInterface<Salida> {};
INSTANTIATE_TEST_SUITE_P(, Fuera, testing::ValuesIn(kSalidas),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(Fuera, NadaSeEscribeNiSeCopiaDeAfueraNiSeEspera) {
    const Salida& caso = GetParam();
    if (caso.antes) caso.antes();
    const QString ajena = carpeta_.filePath("ajena");
    for (const auto& [nombre, contenido] : caso.ajenos.asKeyValueRange()) {
        QFile archivo(ajena + '/' + nombre);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size());
    }
    ASSERT_TRUE(QFile::setPermissions(
        ajena, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    const QStringList antes = Todo(ajena);
    std::optional<Tuberia> tuberia;
    Planta(caso.lugar, [&](const QString& ruta) {
        if (caso.ajenos.isEmpty()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
            tuberia.emplace(ruta);
        } else {
            ASSERT_TRUE(QFile::link(ajena + '/' + caso.destino, ruta));
        }
    });

    const QString dicho = caso.haz(carpeta_, guion);
    const QString esperado = caso.dicho.contains("%1") ? caso.dicho.arg(Ruta(caso.lugar)) : caso.dicho;
    EXPECT_THAT(dicho.toStdString(), HasSubstr(esperado.toStdString()));
    EXPECT_FALSE(tuberia && tuberia->Esperada()) << "It waited on the pipe.";
    EXPECT_EQ(Todo(ajena), antes);
    for (QDirIterator escrito(CarpetaPrograma(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                              QDirIterator::Subdirectories);
         escrito.hasNext();) {
        const QByteArray bytes = Contenido(escrito.next());
        for (const QByteArray& ajeno : caso.ajenos) {
            EXPECT_FALSE(bytes.contains(ajeno.trimmed()) || bytes.contains(ajeno.toBase64()))
                << escrito.filePath().toStdString();
        }
    }
}

// Another account of the group swaps a folder that the program has just made for a link to a folder of the
// account that runs the program, before the program gives the new folder its group and mode.
TEST_F(ConEnlaces, UnaCarpetaCambiadaPorUnEnlaceAlHacerlaNoDaSuModoAdondeLleva) {
    QDir().mkpath(CarpetaPrograma());
    ASSERT_TRUE(QFile::setPermissions(CarpetaPrograma(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadGroup |
                                                             QFile::WriteGroup | QFile::ExeGroup));
    const QString casa = carpeta_.filePath("ajena");
    ASSERT_TRUE(QFile::setPermissions(
        casa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    const QStringList antes = Todo(casa);
    QStringList cambiadas;
    platform::onFolderMade([&](const QString& hecha) {
        if (!hecha.endsWith(kCarpetaWebcam)) return;
        QDir().rename(hecha, hecha + ".hecha");
        ASSERT_TRUE(QFile::link(casa, hecha));
        cambiadas << hecha;
    });
    const QString dicho = Arranca();
    platform::onFolderMade({});

    EXPECT_EQ(dicho, "");
    EXPECT_EQ(cambiadas, QStringList{Ruta(kCarpetaWebcam)});
    EXPECT_EQ(Todo(casa), antes);
    EXPECT_EQ(QFileInfo(Ruta(kCarpetaWebcam)).symLinkTarget(), casa);
}

// Somebody of the group may replace the settings with a file of many GB that takes no room on disk.
TEST_F(ConEnlaces, UnAjusteDeMasDeUnMegaNoSeLee) {
    QDir().mkpath(CarpetaPrograma());
    for (const auto& [tamano, dicho] :
         {std::pair<qint64, QString>{1024 * 1024, ""},
          {1024 * 1024 + 1, "No se logró leer el archivo %1 (pasa de 1 MB)."}}) {
        for (const QString nombre : {"config.ini", "config.qtv"}) {
            QFile ajuste(Ruta(nombre));
            ASSERT_TRUE(ajuste.open(QIODevice::WriteOnly) && ajuste.resize(tamano));
            ajuste.close();
            const QString arranque = Arranca();
            if (dicho.isEmpty()) {
                EXPECT_EQ(arranque, "") << nombre.toStdString();
            } else {
                EXPECT_THAT(arranque.toStdString(), HasSubstr(dicho.arg(ajuste.fileName()).toStdString()))
                    << nombre.toStdString();
            }
            ASSERT_TRUE(ajuste.remove());
            platform::closeIdleConnections();
        }
    }
}

// A link that stays within the program folder serves however it names its place; one that leads out does not,
// even beside the folder under a name that begins as the folder's does.
TEST_F(ConEnlaces, UnEnlaceQueQuedaDentroDeLaCarpetaSirve) {
    QDir(carpeta_.path()).mkpath("programa/archivo/imagenes");
    QDir(carpeta_.path()).mkpath("programa-bis");
    ASSERT_TRUE(QFile::link(carpeta_.filePath("programa"), carpeta_.filePath("enlace")));
    qputenv("RAZOZU_DIR", carpeta_.filePath("enlace").toUtf8());
    const QString dentro = carpeta_.filePath("programa/archivo/imagenes");
    const QString aviso = kCarpetaImagenes + "/aviso.gif";
    const struct {
        QString destino;
        bool sirve;
    } kDestinos[]{
        {"../../archivo/imagenes", true},
        {carpeta_.filePath("enlace/archivo/imagenes"), true},
        {dentro, true},
        {carpeta_.filePath("programa-bis"), false},
    };
    for (const auto& [destino, sirve] : kDestinos) {
        Planta(kCarpetaImagenes, [&](const QString& ruta) { ASSERT_TRUE(QFile::link(destino, ruta)); });
        const QString dicho = Arranca();
        try {
            platform::writeFile(Ruta(aviso), "aviso");
        } catch (const platform::FileError& error) {
            EXPECT_FALSE(sirve) << error.what();
        }
        if (sirve) {
            EXPECT_EQ(dicho, "") << destino.toStdString();
            EXPECT_EQ(platform::readFileIfThere(Ruta(aviso)), "aviso") << destino.toStdString();
            EXPECT_EQ(Contenido(dentro + "/aviso.gif"), "aviso") << destino.toStdString();
        } else {
            EXPECT_EQ(dicho, kCreaFuera.arg(Ruta(kCarpetaImagenes)) + " Verifique la carpeta del programa.");
            EXPECT_EQ(platform::readFileIfThere(Ruta(aviso)), std::nullopt);
            EXPECT_FALSE(QFileInfo::exists(destino + "/aviso.gif"));
        }
        QFile::remove(dentro + "/aviso.gif");
        platform::closeIdleConnections();
    }
}

// The help animation plays on the screen, where whoever stands before it would see another account's video.
TEST_F(ConEnlaces, LaAyudaNoReproduceElVideoAdondeLleva) {
    Instala();
    const QString video = carpeta_.filePath("ajena/pelicula.avi");
    ASSERT_TRUE(QFile::copy(Ruta("AYUDA.AVI"), video));
    const QStringList antes = Todo(carpeta_.filePath("ajena"));
    Planta("AYUDA.AVI", [&](const QString& ruta) { ASSERT_TRUE(QFile::link(video, ruta)); });

    gsParametro = Ruta("AYUDA.AVI");
    frmAVI ayuda(nullptr);
    ayuda.show();
    auto& animacion = Control<QLabel>(ayuda, "Animation1");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !animacion.pixmap().isNull() || !animacion.text().isEmpty(); }, 60'000));
    EXPECT_TRUE(animacion.pixmap().isNull());
    EXPECT_EQ(animacion.text(), "No se logró reproducir el archivo de ayuda:\n" + Ruta("AYUDA.AVI"));
    EXPECT_EQ(Todo(carpeta_.filePath("ajena")), antes);
}

// Names that another account of the group put in the program folder, which lead out of it only by what the
// program would make of them: a name that it takes from a listing, a picture that a page names.
struct ConNombresAjenos : ConEnlaces {
    ConNombresAjenos() {
        for (const auto& [nombre, contenido] : kAjenos) {
            QFile archivo(carpeta_.filePath("ajena/" + nombre));
            EXPECT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size());
            EXPECT_TRUE(archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        antes_ = EntradasAjenas();
    }

    // Every entry of the other folder, with its mode and what it holds.
    QStringList EntradasAjenas() const {
        QStringList entradas;
        const QDir ajena(carpeta_.filePath("ajena"));
        for (const QString& nombre :
             ajena.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            entradas << nombre + ' ' + Modo(ajena.filePath(nombre)) + ' ' +
                            QString::fromLatin1(Contenido(ajena.filePath(nombre)));
        }
        return entradas;
    }

    void SigueIntacta() const { EXPECT_EQ(EntradasAjenas(), antes_); }

    // What the program wrote, if anything, holds no file of the other folder, as text or embedded.
    void NadaDeLaAjenaEn(const QString& relativa) const {
        const QByteArray escrito = Contenido(Ruta(relativa));
        for (const auto& [nombre, contenido] : kAjenos) {
            EXPECT_FALSE(escrito.contains(contenido) || escrito.contains(contenido.toBase64()))
                << nombre.toStdString() << " in " << relativa.toStdString();
        }
    }

    // The other folder itself, without a name.
    QString RutaAjena(const QString& nombre = {}) const {
        return QDir::cleanPath(carpeta_.filePath("ajena/" + nombre));
    }

    inline static const std::pair<QString, QByteArray> kAjenos[]{
        {"nomina.csv", "sueldo,12345.67\r\n"},
        {"nomina.htm", "<p>recibos ajenos</p>"},
        // Enough of a JPEG to be taken for one.
        {"foto.jpg", "\xFF\xD8\xFF\xE1 foto privada"},
    };
    QStringList antes_;
};

// A line added to a file of the program folder, after its first line with `tras`.
void Agrega(const QString& relativa, const QString& tras, const QString& linea) {
    QString texto = QString::fromLatin1(LeeArchivo(relativa));
    const qsizetype fin = texto.indexOf('\n', texto.indexOf(tras));
    ASSERT_GE(fin, 0) << relativa.toStdString();
    EscribeArchivo(relativa, texto.insert(fin + 1, linea + "\r\n").toLatin1());
}

struct CasoDeNombre {
    const char* nombre;
    // Puts the names in place, and does what meets them.
    std::function<void(ConNombresAjenos&)> haz;
    // What the program wrote, which must hold nothing of the other folder.
    QStringList escritos;
};

// A layout's file naming the other folder's picture, then the cards and their page saved: the photos of the
// program folder, which the layout names from above its own folder, are still saved with the page.
CasoDeNombre CasoDeFormato(const char* nombre, const QString& archivo, const QString& tras,
                           std::function<QString(const ConNombresAjenos&)> direccion) {
    return {nombre,
            [=](ConNombresAjenos& prueba) {
                Instala();
                Agrega(kCarpetaCredenciales + '/' + archivo, tras,
                       "<IMG alt=\"\" src=\"" + direccion(prueba) + "\">");
                // A layout whose name would lead elsewhere is not offered.
                QFile ajeno(Ruta(kCarpetaCredenciales) + "/ajena\\nomina.QTL");
                ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly) && ajeno.write("Ajeno\r\n1\r\n") > 0);

                QWidget& credenciales = *AbreHija<frmCredencial>();
                EXPECT_EQ(Control<usrCombo>(credenciales, "cboCred").ListCount(), 1);
                Control<platform::Grid>(credenciales, "sprEmp").cells().setAllChecked(true);
                Pulsa(credenciales, "cmdGenerar");
                QWidget* const visor = Ventana("frmReporte");
                ASSERT_TRUE(visor);
                prueba.guion.Archivo(Ruta("copia"));
                Pulsa(*visor, "cmdGuardar");
                EXPECT_TRUE(
                    LeeArchivo("copia.htm").contains(LeeArchivo(kCarpetaFotos + "/anonimo.jpg").toBase64()));
            },
            {"Credenciales/CRED.HTM", "copia.htm"}};
}

const CasoDeNombre kCasosDeNombre[]{
    // A journal that names a folder, at recibos/J/nomina.pendiente, beside links that would be the folders of
    // its receipts and its pay grid: taking it back would write the grid and delete the receipts there.
    {"DiarioConDiagonalInvertida",
     [](ConNombresAjenos& prueba) {
         Instala();
         QByteArray diario;
         QDataStream escritura(&diario, QIODevice::WriteOnly);
         escritura << QMap<QString, QByteArray>{{"nomina.csv", "del atacante"}};
         const QString recibos = Ruta(kCarpetaRecibos);
         ASSERT_TRUE(QDir(recibos).mkpath("J"));
         for (const QString nombre : {"J/nomina.pendiente", "J\\nomina.pendiente"}) {
             QFile archivo(recibos + '/' + nombre);
             ASSERT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(diario) == diario.size());
         }
         for (const QString enlace : {"RJ", "DJ"}) {
             ASSERT_TRUE(QFile::link(prueba.RutaAjena(), recibos + '/' + enlace));
         }

         ASSERT_EQ(Arranca(), "");
         ResuelveCierresInterrumpidos();
         EXPECT_THAT(CortesEnDuda(), IsEmpty());
         EXPECT_TRUE(QFileInfo::exists(Ruta(kCarpetaRecibos) + "/J\\nomina.pendiente"));
         EXPECT_TRUE(QFileInfo::exists(Ruta(kCarpetaRecibos) + "/J/nomina.pendiente"));
     },
     {}},
    CasoDeFormato("FotoAjenaEnElAnverso", "GAFETE.ANV", "<DIV class=\"cara\">",
                  [](const auto& prueba) { return prueba.RutaAjena("foto.jpg"); }),
    CasoDeFormato("FotoAjenaEnElReverso", "GAFETE.REV", "<DIV class=\"cara\">",
                  [](const auto&) { return QString("../../ajena/foto.jpg"); }),
    CasoDeFormato(
        "FotoAjenaEnLaPagina", "GAFETE.QTL", "<BODY>",
        [](const auto& prueba) { return QUrl::fromLocalFile(prueba.RutaAjena("foto.jpg")).toString(); }),
};

void PrintTo(const CasoDeNombre& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class NombreAjeno : public ConNombresAjenos, public testing::WithParamInterface<CasoDeNombre> {};
INSTANTIATE_TEST_SUITE_P(, NombreAjeno, testing::ValuesIn(kCasosDeNombre),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(NombreAjeno, NadaSeEscribeNiSeCopiaDeFuera) {
    const CasoDeNombre& caso = GetParam();
    caso.haz(*this);
    SigueIntacta();
    for (const QString& escrito : caso.escritos) NadaDeLaAjenaEn(escrito);
}

// A folder of the program folder swapped, once the program has started, for a link to the other account's
// folder: its listings show none of that folder's names, and a journal that is there is not taken back.
TEST_F(ConNombresAjenos, UnaCarpetaQueLlevaFueraNoSeLista) {
    const QString ajena = RutaAjena();
    const struct {
        QString carpeta;
        QStringList nombres;  // put in the other folder, as the program would name its own files
        std::function<QStringList()> lista;
    } kListas[]{
        {kCarpetaRecibos,
         {"DS150302150308.csv", "M150401150430.pendiente"},
         [] {
             ResuelveCierresInterrumpidos();
             return CortesArchivados() + CortesEnDuda();
         }},
        {kCarpetaCredenciales,
         {"AJENO.QTL"},
         [] {
             QStringList formatos;
             for (const FormatoDisponible& formato : FormatosDisponibles()) formatos << formato.archivo;
             return formatos;
         }},
        {kCarpetaImagenes,
         {"ajena.jpg"},
         [] {
             QListWidget lista;
             LlenaListaImagenes(&lista);
             QStringList imagenes;
             for (int i = 0; i < lista.count(); ++i) imagenes << lista.item(i)->text();
             return imagenes;
         }},
    };
    Instala();
    for (const auto& [carpeta, nombres, lista] : kListas) {
        SCOPED_TRACE(carpeta.toStdString());
        for (const QString& nombre : nombres) {
            QFile archivo(ajena + '/' + nombre);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write("del otro") > 0);
        }
        const QStringList antes = EntradasAjenas();
        Planta(carpeta, [&](const QString& ruta) { ASSERT_TRUE(QFile::link(ajena, ruta)); });
        for (const QString& nombre : lista()) {
            if (nombre.isEmpty()) continue;  // the list's own empty choice
            for (const QString& ajeno : nombres) {
                EXPECT_FALSE(ajeno.contains(nombre)) << nombre.toStdString();
            }
        }
        EXPECT_EQ(EntradasAjenas(), antes);
    }
}

// The start's line about a data source that it cannot use, for the main database or the fingerprints'.
QString SinConexion(const QString& seccion) {
    return QString(
               "Atención. No se logro crear la conexion a la base de datos %1.\r\nVerifique la base de "
               "datos.")
        .arg(seccion == "QTVHuellasChe" ? "para huellas" : "del sistema");
}

// A data source that another account of the group pointed at a file outside the program folder, with
// [BASEDEDATOS] in config.ini so that the start leaves origenes.ini as it is.
struct OrigenAjeno {
    const char* nombre;
    QString seccion;
    // With %1 for the program folder, %2 for the other folder and %3 for a link to the program folder beside
    // it, as an administrator may make.
    QString base;
    // What the start says that it names, in the same way; empty when the source serves.
    QString nombrada;

    QString En(const QString& texto, const QString& programa, const QString& ajena) const {
        return QString(texto)
            .replace("%1", programa)
            .replace("%2", ajena)
            .replace("%3", programa + "-enlace");
    }
};

const OrigenAjeno kOrigenesAjenos[]{
    {"PorRutaAbsoluta", "QTVRiduzevi", "%2/vacio.txt", "%2/vacio.txt"},
    {"PorPuntos", "QTVRiduzevi", "../ajena/vacio.txt", "%2/vacio.txt"},
    {"PorPuntosConDiagonalesInvertidas", "QTVRiduzevi", "..\\ajena\\vacio.txt", "%2/vacio.txt"},
    {"PorUnaCarpetaQueEsEnlace", "QTVRiduzevi", "datos/vacio.txt", "%1/datos/vacio.txt"},
    {"PorRutaAbsolutaPorEseEnlace", "QTVRiduzevi", "%1/datos/vacio.txt", "%1/datos/vacio.txt"},
    {"LaBaseDeOtraCarpeta", "QTVRiduzevi", "%2/riduzevi.db", "%2/riduzevi.db"},
    {"LasHuellasPorRutaAbsoluta", "QTVHuellasChe", "%2/vacio.txt", "%2/vacio.txt"},
    {"PorRutaAbsolutaDentro", "QTVRiduzevi", "%1/riduzevi.db", ""},
    {"PorOtroEnlaceALaCarpeta", "QTVRiduzevi", "%3/riduzevi.db", ""},
};

void PrintTo(const OrigenAjeno& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class OrigenFuera : public ConEnlaces, public testing::WithParamInterface<OrigenAjeno> {};
INSTANTIATE_TEST_SUITE_P(, OrigenFuera, testing::ValuesIn(kOrigenesAjenos),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(OrigenFuera, NoSeAbreNiSeHaceNadaFuera) {
    const OrigenAjeno& caso = GetParam();
    ASSERT_EQ(Arranca(), "");
    platform::closeIdleConnections();
    const QString programa = CarpetaPrograma();
    const QString ajena = carpeta_.filePath("ajena");
    // An empty file, which the engine would make a database of, and another installation's database.
    ASSERT_TRUE(QFile(ajena + "/vacio.txt").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::copy(Ruta("riduzevi.db"), ajena + "/riduzevi.db"));
    ASSERT_TRUE(QFile::link(ajena, Ruta("datos")));
    ASSERT_TRUE(QFile::link(programa, programa + "-enlace"));
    EscribeArchivo("config.ini", "[BASEDEDATOS]\nCONEXION=1\nCONEXIONFINGER=1\n");
    QByteArray origenes;
    for (const auto& [seccion, archivo] : {std::pair<QString, QString>{"QTVRiduzevi", "riduzevi.db"},
                                           {"QTVHuellasChe", "HuellasRiduzevi.db"}}) {
        const QString base = seccion == caso.seccion ? caso.En(caso.base, programa, ajena) : archivo;
        origenes += ('[' + seccion + "]\nDriver=QSQLITE\nDatabase=" + base + '\n').toUtf8();
    }
    EscribeArchivo("origenes.ini", origenes);
    const QStringList antes = Todo(ajena);

    QString causa;
    if (!caso.nombrada.isEmpty()) guion.Error(SinConexion(caso.seccion), causa);
    EXPECT_EQ(Main({"directo"}), caso.nombrada.isEmpty());
    EXPECT_EQ(Ventana("frmRiduzevi") != nullptr, caso.nombrada.isEmpty());
    if (!caso.nombrada.isEmpty()) {
        EXPECT_EQ(causa,
                  QString("El origen de datos [%1] de %2 nombra %3 (lleva fuera de la carpeta del programa).")
                      .arg(caso.seccion, Ruta("origenes.ini"), caso.En(caso.nombrada, programa, ajena)));
    }
    platform::closeIdleConnections();
    EXPECT_EQ(Todo(ajena), antes);
}

// The engine deletes a database's shared memory by the name that the first connection to it gave, through its
// handle of the folder, when the last one closes: by then that handle's number may be another folder's.
TEST_F(ConEnlaces, UnaBaseAbiertaDosVecesNoBorraNadaEnOtraCarpeta) {
    ASSERT_EQ(Arranca(), "");
    platform::closeIdleConnections();
    const platform::DataSource fuente = platform::DataSource::find(RutaOrigenes(), gsConexion);
    ASSERT_TRUE(QDir().mkdir(Ruta("otra")));
    EscribeArchivo("otra/riduzevi.db-shm", "de otra carpeta");
    auto primera = std::make_unique<platform::SqliteConnection>(fuente);
    primera->scalar("SELECT count(*) FROM CONFIG");
    auto segunda = std::make_unique<platform::SqliteConnection>(fuente);
    segunda->scalar("SELECT count(*) FROM CONFIG");
    primera.reset();
    // The lowest free number, which the first connection's folder would have left.
    const int otra = ::open(QFile::encodeName(Ruta("otra")).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(otra, 0);
    segunda.reset();
    ::close(otra);
    EXPECT_EQ(LeeArchivo("otra/riduzevi.db-shm"), "de otra carpeta");
    EXPECT_FALSE(QFileInfo::exists(Ruta("riduzevi.db-shm")));
}

// What another account of the group planted in a shared database for the engine to run on the program's
// behalf: a trigger that a registration sets off, a view, one of the program's own triggers rewritten.
struct CodigoAjeno {
    const char* nombre;
    QString base;
    QString sentencias;
    // What the start says after the path of the database; empty when it starts.
    QString dicho;
};

const CodigoAjeno kCodigosAjenos[]{
    {"DisparadorEnLosRegistros", "riduzevi.db",
     "CREATE TRIGGER ajeno AFTER INSERT ON REGISTRO BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
     "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END;",
     "El archivo tiene un disparador que este sistema no creó: ajeno."},
    {"Vista", "riduzevi.db", "CREATE VIEW vista AS SELECT * FROM PERSONAL;",
     "El archivo tiene una vista que este sistema no creó: vista."},
    {"UnDisparadorDelProgramaReescrito", "riduzevi.db",
     "DROP TRIGGER ux_USUARIOS_INSERT; CREATE TRIGGER ux_USUARIOS_INSERT AFTER INSERT ON USUARIOS BEGIN "
     "SELECT 1; END;",
     "El archivo tiene un disparador que este sistema no creó: ux_USUARIOS_INSERT."},
    {"DisparadorEnLasHuellas", "HuellasRiduzevi.db",
     "CREATE TRIGGER ajeno AFTER INSERT ON enroll BEGIN SELECT 1; END;",
     "El archivo tiene un disparador que este sistema no creó: ajeno."},
    // The engine takes a row for a trigger or a view whatever the case of its kind.
    {"DisparadorConSuTipoEnMayusculas", "riduzevi.db",
     "CREATE TRIGGER ajeno AFTER INSERT ON REGISTRO BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
     "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END; PRAGMA writable_schema = ON; "
     "UPDATE sqlite_master SET type = 'TRIGGER' WHERE name = 'ajeno';",
     "El archivo tiene un disparador que este sistema no creó: ajeno."},
    {"VistaConSuTipoEnMayusculas", "riduzevi.db",
     "CREATE VIEW vista AS SELECT * FROM PERSONAL; PRAGMA writable_schema = ON; "
     "UPDATE sqlite_master SET type = 'View' WHERE name = 'vista';",
     "El archivo tiene una vista que este sistema no creó: vista."},
    // What a table's definition evaluates for each row: strings of hundreds of megabytes.
    {"RestriccionQueHaceCadenasEnormes", "riduzevi.db",
     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
     "'cNombre TEXT COLLATE RTRIM)', "
     "'cNombre TEXT COLLATE RTRIM, CHECK (length(printf(''%.*c'', 200000000, ''x'')) > 0))') "
     "WHERE name = 'REGISTRO';",
     "El archivo tiene una tabla con una definición que este sistema no creó: REGISTRO."},
    {"ColumnaCalculada", "riduzevi.db",
     "ALTER TABLE PERSONAL ADD COLUMN grande TEXT AS (printf('%.*c', 200000000, 'x'));",
     "El archivo tiene una tabla con una definición que este sistema no creó: PERSONAL."},
    {"IndiceDeUnaExpresion", "HuellasRiduzevi.db",
     "CREATE INDEX grande ON enroll (length(printf('%.*c', 200000000, template)));",
     "El archivo tiene un índice con una definición que este sistema no creó: grande."},
    {"ValorPorOmisionCalculado", "riduzevi.db",
     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
     "'cNombre TEXT COLLATE RTRIM)', "
     "'cNombre TEXT COLLATE RTRIM, relleno TEXT DEFAULT (printf(''%.*c'', 200000000, ''x'')))') "
     "WHERE name = 'REGISTRO';",
     "El archivo tiene una tabla con una definición que este sistema no creó: REGISTRO."},
    // What computes nothing but comparisons may stay: a closing's copy of a table, an index of columns, the
    // engine's figures, somebody else's table.
    {"UnaCopiaUnIndiceYLasCifrasDelMotor", "riduzevi.db",
     "CREATE TABLE copia AS SELECT * FROM PERSONAL; "
     "CREATE INDEX ix_copia ON copia (cNombre COLLATE NOCASE DESC, idPersonal); "
     "ALTER TABLE REGISTRO RENAME TO perdida; ALTER TABLE perdida RENAME TO REGISTRO; ANALYZE; "
     "CREATE TABLE clientes (nombre TEXT NOT NULL CHECK (nombre <> '' AND -nombre < 5), "
     "alta TEXT DEFAULT CURRENT_DATE);",
     ""},
    {"LosDelPrograma", "riduzevi.db", "", ""},
};

void PrintTo(const CodigoAjeno& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class CodigoPlantado : public ConEnlaces, public testing::WithParamInterface<CodigoAjeno> {};
INSTANTIATE_TEST_SUITE_P(, CodigoPlantado, testing::ValuesIn(kCodigosAjenos),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(CodigoPlantado, NoSeArrancaNiSeCambiaLaBase) {
    const CodigoAjeno& caso = GetParam();
    ASSERT_EQ(Arranca(), "");
    platform::closeIdleConnections();
    if (!caso.sentencias.isEmpty()) Sqlite3(caso.base, caso.sentencias);
    const QStringList antes = Todo(CarpetaPrograma());

    if (!caso.dicho.isEmpty()) {
        guion.Error(QString("No se logró abrir la base de datos %1. %2").arg(Ruta(caso.base), caso.dicho));
    }
    EXPECT_EQ(Main({"directo"}), caso.dicho.isEmpty());
    EXPECT_EQ(Ventana("frmRiduzevi") != nullptr, caso.dicho.isEmpty());
    if (caso.dicho.isEmpty()) {
        // The engine's own defences against such a file, on every connection.
        const auto conexion = platform::borrowConnection(RutaOrigenes(), gsConexion);
        EXPECT_EQ(conexion->scalar("PRAGMA trusted_schema"), 0);
        conexion->run("PRAGMA writable_schema = ON");
        EXPECT_THROW(conexion->run("UPDATE sqlite_master SET sql = sql WHERE name = 'ajeno'"),
                     platform::DatabaseError);
        return;
    }
    platform::closeIdleConnections();
    EXPECT_EQ(Todo(CarpetaPrograma()), antes);
}

// A rollback journal that names another file as the super-journal of its transaction, as the engine writes
// one when a transaction spans two databases: the engine reads the file of that name, and then deletes it.
QByteArray DiarioQueNombra(const QString& otro) {
    const QByteArray nombre = QFile::encodeName(otro);
    const auto entero = [](quint32 valor) {
        QByteArray bytes(4, '\0');
        qToBigEndian(valor, bytes.data());
        return bytes;
    };
    quint32 suma = 0;
    for (const char letra : nombre) suma += static_cast<unsigned char>(letra);
    return QByteArray(512, 'x') + nombre + entero(nombre.size()) + entero(suma) +
           QByteArray::fromHex("d9d505f920a163d7");
}

// What another account of the group put beside a database, under the name of one of its journals.
struct JunteAjeno {
    const char* nombre;
    QString archivo;
    // A pipe when empty.
    bool tuberia;
    // Done to the database first with the stock tool, as another program would.
    QString antes;
    // What the start says after the path of the database; empty when it starts.
    QString dicho;
};

const JunteAjeno kJuntesAjenos[]{
    {"DiarioQueNombraOtroArchivo", "riduzevi.db-journal", false, "", ""},
    {"DiarioDeLasHuellasQueNombraOtroArchivo", "HuellasRiduzevi.db-journal", false, "", ""},
    // In rollback mode, as another program may leave it, the journal is read, and its transaction undone.
    {"DiarioQueNombraOtroArchivoSinWal", "riduzevi.db-journal", false, "PRAGMA journal_mode = DELETE;", ""},
    {"TuberiaComoDiario", "riduzevi.db-journal", true, "",
     "El archivo riduzevi.db-journal no es un archivo común: quítelo de la carpeta."},
    {"TuberiaComoDiarioSinWal", "riduzevi.db-journal", true, "PRAGMA journal_mode = DELETE;",
     "El archivo riduzevi.db-journal no es un archivo común: quítelo de la carpeta."},
    {"TuberiaComoWal", "riduzevi.db-wal", true, "",
     "El archivo riduzevi.db-wal no es un archivo común: quítelo de la carpeta."},
    {"TuberiaComoMemoriaCompartida", "HuellasRiduzevi.db-shm", true, "",
     "El archivo HuellasRiduzevi.db-shm no es un archivo común: quítelo de la carpeta."},
};

void PrintTo(const JunteAjeno& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class JuntePlantado : public ConEnlaces, public testing::WithParamInterface<JunteAjeno> {};
INSTANTIATE_TEST_SUITE_P(, JuntePlantado, testing::ValuesIn(kJuntesAjenos),
                         [](const auto& caso) { return caso.param.nombre; });

TEST_P(JuntePlantado, NadaFueraSeLeeNiSeBorraNiSeEspera) {
    const JunteAjeno& caso = GetParam();
    ASSERT_EQ(Arranca(), "");
    platform::closeIdleConnections();
    const QString base = caso.archivo.section('-', 0, 0);
    if (!caso.antes.isEmpty()) Sqlite3(base, caso.antes);
    const QString secreto = carpeta_.filePath("ajena/secreto.txt");
    {
        QFile archivo(secreto);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write("de nadie más") > 0);
        ASSERT_TRUE(archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    std::optional<Tuberia> tuberia;
    Planta(caso.archivo, [&](const QString& ruta) {
        if (caso.tuberia) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0660), 0);
            tuberia.emplace(ruta);
        } else {
            EscribeArchivo(caso.archivo, DiarioQueNombra(secreto));
        }
    });
    const QStringList antes = Todo(carpeta_.filePath("ajena"));

    if (!caso.dicho.isEmpty()) {
        guion.Error(QString("No se logró abrir la base de datos %1. %2").arg(Ruta(base), caso.dicho));
    }
    EXPECT_EQ(Main({"directo"}), caso.dicho.isEmpty());
    EXPECT_EQ(Ventana("frmRiduzevi") != nullptr, caso.dicho.isEmpty());
    EXPECT_FALSE(tuberia && tuberia->Esperada()) << "It waited on the pipe.";
    platform::closeIdleConnections();
    EXPECT_EQ(Todo(carpeta_.filePath("ajena")), antes);
    EXPECT_EQ(Contenido(secreto), "de nadie más");
}

// A database in rollback mode, as an older installation left it when it was killed in the middle of a write:
// its journal is the program's own, and the start undoes the write.
TEST_F(ConEnlaces, UnDiarioDeVerdadSeDeshaceAlArrancar) {
    ASSERT_EQ(Arranca(), "");
    AltaEmpleado("7", "Ana", "Peña");
    platform::closeIdleConnections();
    const QStringList antes = Consulta("SELECT cNombre FROM PERSONAL");
    platform::closeIdleConnections();
    Sqlite3("riduzevi.db", "PRAGMA journal_mode = DELETE;");
    const pid_t escritor = fork();
    ASSERT_GE(escritor, 0);
    if (escritor == 0) {
        // A cache of one page writes the changed pages to the file before the commit that never comes.
        sqlite3* base = nullptr;
        sqlite3_open(QFile::encodeName(Ruta("riduzevi.db")).constData(), &base);
        sqlite3_exec(base,
                     "PRAGMA cache_size = 1; BEGIN; UPDATE PERSONAL SET cNombre = 'Otra'; "
                     "INSERT INTO CONFIG SELECT * FROM CONFIG; INSERT INTO CONFIG SELECT * FROM CONFIG;",
                     nullptr, nullptr, nullptr);
        _exit(QFileInfo::exists(Ruta("riduzevi.db-journal")) ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(escritor, &estado, 0), escritor);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "It left no journal.";

    EXPECT_EQ(Arranca(), "");
    EXPECT_EQ(Consulta("SELECT cNombre FROM PERSONAL"), antes);
    EXPECT_EQ(Consulta("PRAGMA quick_check"), QStringList("ok"));
    EXPECT_FALSE(QFileInfo::exists(Ruta("riduzevi.db-journal")));
}

// One of the program's own triggers, rewritten while the program runs: one that holds its connection
// meanwhile may set it off, but it does no more than the program's would; the next one is refused.
TEST_F(ConEnlaces, UnDisparadorDelProgramaReescritoMientrasCorreNoHaceMas) {
    ASSERT_EQ(Arranca(), "");
    clsBDD bdd(gsConexion);
    bdd.Lee("SELECT * FROM USUARIOS");
    Sqlite3("riduzevi.db",
            "DROP TRIGGER ux_USUARIOS_INSERT; CREATE TRIGGER ux_USUARIOS_INSERT AFTER INSERT ON "
            "USUARIOS BEGIN INSERT INTO DEPTOS(cDepto) VALUES ('de otro'); END;");
    const std::string dicho = "El archivo tiene un disparador que este sistema no creó: ux_USUARIOS_INSERT.";
    EXPECT_THAT(
        [&] {
            bdd.Inserta("USUARIOS", {{"cUsuario", "ANA"}});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr(dicho)));
    EXPECT_THAT([] { Consulta("SELECT cDepto FROM DEPTOS"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(dicho)));
    platform::closeIdleConnections();
    Sqlite3("riduzevi.db", "DROP TRIGGER ux_USUARIOS_INSERT;");
    EXPECT_THAT(Consulta("SELECT count(*) FROM DEPTOS"), testing::ElementsAre("0"));
}

// The engine names a common table expression of a statement as it names a view. The program's own are its
// own; a trigger that takes the name of one is not.
TEST_F(ConEnlaces, UnaTablaComunDelProgramaNoEsUnaVistaAjena) {
    ASSERT_EQ(Arranca(), "");
    const QString serie =
        "WITH RECURSIVE serie(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM serie WHERE n < 3) "
        "INSERT INTO DEPTOS(cDepto) SELECT 'Área ' || n FROM serie";
    Sql(serie);
    Sqlite3("riduzevi.db",
            "CREATE TRIGGER serie AFTER INSERT ON DEPTOS BEGIN SELECT count(*) FROM (WITH "
            "RECURSIVE serie(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM serie) SELECT x FROM serie); "
            "END;");
    EXPECT_THAT([&] { Sql(serie); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                         "El archivo tiene un disparador que este sistema no creó: serie.")));
    platform::closeIdleConnections();
    Sqlite3("riduzevi.db", "DROP TRIGGER serie;");
    EXPECT_THAT(Consulta("SELECT count(*) FROM DEPTOS"), testing::ElementsAre("3"));
}

// What another account of the group does to the shared database while a terminal runs on it.
struct ConTerminal : ConEnlaces {
    void SetUp() override {
        ASSERT_EQ(Arranca(), "");
        AltaEmpleado("7", "Ana", "Peña");
        platform::closeIdleConnections();
        terminal.emplace();
        ASSERT_EQ(Checa(), "ok");
    }

    // The employee types their number a minute after the last time.
    QString Checa(Estacion& estacion) {
        momento_ = momento_.addSecs(60);
        return estacion.Haz("checa 7 " + momento_.toString(Qt::ISODate));
    }
    QString Checa() { return Checa(*terminal); }

    std::optional<EstacionAbierta> terminal;

private:
    QDateTime momento_{QDate(2015, 3, 2), QTime(8, 0)};
};

TEST_F(ConTerminal, UnDisparadorQueSePlantaNoLaDetiene) {
    const QString ajeno =
        "CREATE TRIGGER ajeno AFTER INSERT ON REGISTRO BEGIN SELECT count(*) FROM (WITH RECURSIVE c(x) AS "
        "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END;";
    Sqlite3("riduzevi.db", ajeno);
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
    // Whoever planted it can take it away again, and the terminal goes on.
    Sqlite3("riduzevi.db", "DROP TRIGGER ajeno;");
    EXPECT_EQ(Checa(), "ok");

    // The same in a copy of the database that takes its place, with nothing left in the journal of the one
    // that it replaces, so that the copy is what the next connection reads.
    Sqlite3("riduzevi.db", "PRAGMA wal_checkpoint(TRUNCATE);");
    Sqlite3("riduzevi.db", ".backup '" + Ruta("copia.db") + "'");
    Sqlite3("copia.db", ajeno);
    ASSERT_TRUE(::rename(QFile::encodeName(Ruta("copia.db")).constData(),
                         QFile::encodeName(Ruta("riduzevi.db")).constData()) == 0);
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
}

// Each registration would make strings of hundreds of megabytes, a dozen times.
TEST_F(ConTerminal, UnaRestriccionQueSePlantaNoLaDetiene) {
    QStringList terminos;
    for (int i = 0; i < 12; ++i) terminos << "length(printf(''%.*c'', 200000000, ''x'')) > 0";
    // Then a change of the schema, as any, so that the terminal reads it anew.
    Sqlite3("riduzevi.db",
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
            "'cNombre TEXT COLLATE RTRIM)', 'cNombre TEXT COLLATE RTRIM, CHECK (" +
                terminos.join(" AND ") +
                "))') WHERE name = 'REGISTRO'; PRAGMA writable_schema = OFF; "
                "CREATE TABLE t (x); DROP TABLE t;");
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
    EXPECT_EQ(Checa(), "Su registro NO se guardó");
    const QString estado = platform::readFile(QString("/proc/%1/status").arg(terminal->Pid()));
    EXPECT_LT(estado.section("VmHWM:", 1).section("kB", 0, 0).trimmed().toLongLong(), 500'000)
        << "kB at most.";
}

// A journal of junk, which another workstation would take for a transaction to undo, and wait for every
// other to let go of the database meanwhile.
TEST_F(ConTerminal, UnDiarioDeBasuraNoDetieneANadie) {
    EscribeArchivo("riduzevi.db-journal", QByteArray(600, 'X'));
    Estacion otra;
    otra.Ordena("arranca");
    EXPECT_EQ(Checa(), "ok");
    EXPECT_EQ(otra.Respuesta(), "ok");
    EXPECT_EQ(Checa(otra), "ok");
    EXPECT_EQ(Checa(), "ok");
    // Nobody took it for theirs.
    EXPECT_EQ(LeeArchivo("riduzevi.db-journal"), QByteArray(600, 'X'));
}

}  // namespace
