/*
 * Starts the program in a temporary folder that is empty, already configured, damaged or somebody
 * else's, and checks what gets created, what is refused and what has to stay untouched.
 * PreparaInstalacion does the work, leaving the settings in global variables or throwing
 * FalloDeArranque. The last tests cover the text cipher and the configuration file written with
 * it.
 */
#include <thread>

#include "core/ArchivoConfig.h"
#include "core/Arranque.h"
#include "core/CodificaTexto.h"
#include "core/Configuracion.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Windows1252.h"
#include "support/Datos.h"
#include "support/Instalacion.h"

using testing::HasSubstr;

namespace {

using Arranque = ConCarpeta;

// Gives the message of the failure, or an empty text if the start succeeds. Idle connections are
// closed first, so that the databases are opened again from the files the test has just put there.
std::string FalloAlArrancar() {
    platform::closeIdleConnections();
    try {
        PreparaInstalacion();
    } catch (const FalloDeArranque& fallo) {
        return fallo.what();
    }
    return {};
}

TEST_F(Arranque, UnaCarpetaVaciaQuedaListaYLoDelUsuarioSeRespeta) {
    EscribeArchivo("credenciales/logotipo.GIF", "mío");
    EscribeArchivo("origenes.ini", "; nota\n[Otro]\nDriver=QPSQL\n");
    PreparaInstalacion();

    // Paths are found whatever their capitals and slashes, so the user's "credenciales" folder is
    // used as it is, with no second one beside it.
    EXPECT_EQ(LeeArchivo("Credenciales\\LOGOTIPO.gif"), "mío");
    EXPECT_FALSE(QFile::exists(carpeta_.filePath("Credenciales")));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath("wroot/riduzevi/fotos/anonimo.jpg")));
    // Our section is added at the end. The user's lines keep their content and order, but their
    // line ends become \r\n.
    EXPECT_TRUE(
        LeeArchivo("origenes.ini").startsWith("; nota\r\n[Otro]\r\nDriver=QPSQL\r\n[QTVRiduzevi]\r\n"));
    // The databases are closed to the group and to others.
    for (const char* base : {"riduzevi.db", "HuellasRiduzevi.db"}) {
        EXPECT_FALSE(QFile::permissions(Ruta(base)) & (QFile::ReadGroup | QFile::ReadOther));
    }
    EXPECT_EQ(giSegReg, 5);
    EXPECT_EQ(giPuertoWeb, 82);
    EXPECT_EQ(gsOpera + gsDepto + gsSuperv + gsUsuarioTerminal, "TDepartamentoSupervisorTORVIMBA");
    EXPECT_EQ(Consulta("SELECT count(*) FROM USUARIOS").first(), "0");
}

TEST_F(Arranque, LeeLosAjustes) {
    PreparaInstalacion();
    // These rows replace the defaults seen in the previous test. The text 1.5 becomes the integer
    // 2, and a NULL value does not stop the start.
    Sql("INSERT INTO CONFIG VALUES ('OPERA', ' H '), ('DEPTO', ' '), ('VOZ', '1.5'), ('RET', NULL)");
    // The file is hard to read on purpose: a junk first line, a section in lower case, spaces
    // around an equals sign, a byte of Windows-1252 and a section that is never closed. The
    // semicolon in the password is part of it and does not begin a comment.
    EscribeArchivo("CONFIG.INI",
                   "\xff\xfe=\r\n[instalacion]\r\nEmpresa = Pe\xf1"
                   "a, S.A.\r\nPUERTOWEB=8082\r\nCLAVEBD=a;b\r\n[x");
    PreparaInstalacion();
    EXPECT_EQ(gsOpera + gsDepto, "H ");
    EXPECT_EQ(giVoz, 2);
    EXPECT_EQ(gsEmpresa, "Peña, S.A.");
    EXPECT_EQ(giPuertoWeb, 8082);
    EXPECT_EQ(gsConexion, "DSN=QTVRiduzevi;UID=admin;PWD=a;b");
}

// CONEXION=1 says that the connection was already set up. A missing origin or a missing file is
// then an error, since a new empty database would hide that the real one is gone.
TEST_F(Arranque, UnOrigenYaConfiguradoNuncaSeCreaDeNuevo) {
    EscribeArchivo("config.ini", "[BASEDEDATOS]\nCONEXION=1\n");
    EXPECT_THAT(FalloAlArrancar(), HasSubstr("[QTVRiduzevi] no está definido"));

    EscribeArchivo("origenes.ini", "[QTVRiduzevi]\nDriver=QSQLITE\nDatabase=otra.db\n");
    EXPECT_THAT(FalloAlArrancar(), HasSubstr("otra.db. El archivo no existe."));
    EXPECT_FALSE(QFile::exists(Ruta("otra.db")) || QFile::exists(Ruta("riduzevi.db")));

    // Nothing is expected to listen on port 1, so the connection fails and the message has to name
    // the database, the server and the port.
    EscribeArchivo("origenes.ini", "[QTVRiduzevi]\nDriver=QPSQL\nDatabase=nomina\nHost=127.0.0.1\nPort=1\n");
    EXPECT_THAT(FalloAlArrancar(), HasSubstr("nomina en el servidor 127.0.0.1:1"));
}

TEST_F(Arranque, LosOrigenesCreadosALaVezNoSePisan) {
    constexpr int kOrigenes = 16;
    {
        // The threads are joined when this block ends, so the file is read after the last write.
        // If two of them read the file before either wrote it, one origin would be lost and the
        // count would fall below 16.
        std::vector<std::jthread> hilos;
        for (int i = 0; i < kOrigenes; ++i) {
            hilos.emplace_back([i] { EXPECT_TRUE(CreaDSN(QString::number(i), "", Ruta("una.db"))); });
        }
    }
    EXPECT_EQ(LeeArchivo("origenes.ini").count("Driver=QSQLITE"), kOrigenes);
}

TEST_F(Arranque, UnaBaseDanadaSeDenunciaYNoSeToca) {
    PreparaInstalacion();
    AltaEmpleado("1", "Ana", "Luna");
    // SQLite may keep recent changes in a separate log, and moves them into the file when the last
    // connection closes. The copy is taken after that.
    platform::closeIdleConnections();
    const QByteArray sana = LeeArchivo("riduzevi.db");
    // The length is given because the text has zero bytes, where a plain literal would end.
    const QByteArray ajena = QByteArray("\0\1\0\0Standard Jet DB", 19).leftJustified(8192, 'x');
    // Three kinds of damage: a file of another format, one cut in half, and one with a good header
    // and 64 bytes overwritten from byte 4096 on, which a look at the header alone would miss.
    for (const QByteArray& mala :
         {ajena, sana.left(sana.size() / 2), QByteArray(sana).replace(4096, 64, QByteArray(64, 'x'))}) {
        EscribeArchivo("riduzevi.db", mala);
        EXPECT_THAT(FalloAlArrancar(), HasSubstr("riduzevi.db. El archivo está dañado"));
        platform::closeIdleConnections();
        // Compared inside EXPECT_TRUE, so that a failure does not print both files in full.
        EXPECT_TRUE(LeeArchivo("riduzevi.db") == mala);
    }
}

TEST_F(Arranque, LaBaseDeOtroProgramaSeRechazaYNoSeToca) {
    for (const QString base : {"riduzevi.db", "HuellasRiduzevi.db"}) {
        Sqlite3(base, "CREATE TABLE clientes (nombre TEXT); INSERT INTO clientes VALUES ('Luis')");
        const QByteArray ajena = LeeArchivo(base);
        EXPECT_THAT(FalloAlArrancar(),
                    HasSubstr((base + ". El archivo es la base de datos de otro").toStdString()));
        platform::closeIdleConnections();
        // Byte for byte, so in its own journal mode too.
        EXPECT_TRUE(LeeArchivo(base) == ajena) << qPrintable(base);
        // Without this, the second round would fail on the first database again and never reach
        // the second.
        QFile::remove(Ruta(base));
    }
}

// The program starts in the three cases; recibe tells whether PERSONAL gets created. A version
// number without tables does not count as content.
TEST_F(Arranque, SoloUnaBaseSinTablasRecibeLasNuestras) {
    struct Caso {
        const char* sentencias;
        bool recibe;
    };
    for (const auto& [sentencias, recibe] : {
             Caso{"PRAGMA user_version = 7", true},
             // SQLite's own bookkeeping outlives the table that needed it, and is nobody's data.
             Caso{"CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT); DROP TABLE t", true},
             // One of ours makes the database ours, whatever else somebody keeps in it.
             Caso{"CREATE TABLE config (cClave TEXT, cValor TEXT); CREATE TABLE clientes (nombre TEXT)",
                  false},
         }) {
        platform::closeIdleConnections();
        QFile::remove(Ruta("riduzevi.db"));
        Sqlite3("riduzevi.db", sentencias);
        EXPECT_EQ(FalloAlArrancar(), "") << sentencias;
        EXPECT_EQ(clsBDD(gsConexion).ExisteTabla("PERSONAL"), recibe) << sentencias;
    }
}

// The spaces at the ends are dropped and 'ñ' is written as '/' and 'n', so three letters give four
// bytes. The third is 'n' + 'r', 224.
TEST(CodificaTexto, EsReversibleYEstable) {
    // 'a' + 'm' is 206, '/' + 'e' is 148 and 'É' + 'v' is 319, which comes round to 94.
    EXPECT_EQ(platform::toWindows1252(CodificaTexto("mervoltan", " añÉ ", kCodifica)), "\xce\x94\xe0\x5e");
    const QString texto = "Pingüino ÑANDÚ, 12 años.";
    const QString codificado = CodificaTexto("mervoltan", texto, kCodifica);
    // The keys differ in their last letter, and the text is still recovered.
    EXPECT_EQ(CodificaTexto("mervoltaX", codificado, kDecodifica), texto);
    // With a key of 7, 'x' gives 127. The sums 39, 42 and 63, which are the characters ' * and ?,
    // are written as 1, 2 and 3, and decoding has to undo that.
    EXPECT_EQ(CodificaTexto("\x07", "x 8#", kCodifica), "\x7f\x01\x03\x02");
    EXPECT_EQ(CodificaTexto("\x07", "\x7f\x01\x03\x02", kDecodifica), "x 8#");
    // A mode that is neither of the two gives an empty text.
    EXPECT_EQ(CodificaTexto("mervoltan", texto, 3), "");
}

// Line breaks inserted in the coded text are ignored. Once decoded, a lone \r also ends a line,
// the first EMPRESA wins and keeps its second '=', and a line without '=' is skipped. The city is
// taken from [FECHA] and not from [fecha], and keeps the space after its '='.
TEST_F(Arranque, LeeElArchivoCodificado) {
    LeeInstalacion();
    const QString claro =
        "[CLIENTE]\r\nEMPRESA=A=B\rempresa=otra\r\nbasura\r\n[fecha]\r\nCIUDAD=no\r\n [FECHA] \r\nciudad = "
        "León";
    EscribeArchivo("config.qtv", platform::toWindows1252(CodificaTexto(gsClaveTexto, claro, kCodifica))
                                     .insert(7, "\r\n")
                                     .insert(20, "\r"));
    LeeArchivoConfig();
    EXPECT_EQ(gsEmpresa + '|' + gsUsuario + '|' + gsCiudad, "A=B|| León");

    // A file that was not coded decodes to nonsense. The company must end up empty, not with the
    // value of the previous read.
    EscribeArchivo("config.qtv", claro.toUtf8());
    LeeArchivoConfig();
    EXPECT_EQ(gsEmpresa, "");
}

}  // namespace
