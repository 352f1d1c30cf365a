/*
 * Gives tests a disposable program folder and the means to fill, read and inspect it. The fixture
 * constructor sets process-wide state (RAZOZU_DIR, the clock, the profile, two global strings)
 * before SetUp prepares an installation; the destructor deletes leftover windows and closes idle
 * connections while the temporary folder still exists. The helpers that take a relative path
 * resolve it through Ruta, so they need that state first.
 */
#include "support/Instalacion.h"

#include <sys/stat.h>

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QUuid>
#include <QWidget>

#include "core/Arranque.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Files.h"

namespace {

QByteArray OrigenesEnServidor(int puerto, const QString& base) {
    const QString origen =
        QString("Driver=QPSQL\nDatabase=%1\nHost=127.0.0.1\nPort=%2\n").arg(base).arg(puerto);
    return ("[QTVRiduzevi]\n" + origen + "[QTVHuellasChe]\n" + origen).toUtf8();
}

}  // namespace

ConCarpeta::ConCarpeta() {
    qputenv("RAZOZU_DIR", carpeta_.path().toUtf8());
    FijaReloj(QDateTime(QDate(2015, 3, 2), QTime(8, 0)));
    giPerfil = kPerfilAdministrador;
    gsParametro.clear();
    gsSinMensaje.clear();
}

ConCarpeta::~ConCarpeta() {
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (!ventana->parent() && !ventana->objectName().isEmpty()) ventanas << ventana;
    }
    // Deleting one window may delete another of the list; its QPointer is then null, and deleting
    // null does nothing.
    for (const auto& ventana : ventanas) delete ventana;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::closeIdleConnections();
    FijaReloj(std::nullopt);
}

bool ConCarpeta::UsaPostgreSQL(int puerto) {
    if (puerto == 0) return false;
    // Id128 gives 32 hex digits without braces or dashes, so the name needs no quotes in CREATE
    // DATABASE.
    const QString base = "prueba_" + QUuid::createUuid().toString(QUuid::Id128);
    EscribeArchivo("origenes.ini", OrigenesEnServidor(puerto, "postgres"));
    clsBDD("DSN=QTVRiduzevi;UID=admin;PWD=Trevun4Kx").Escribe("CREATE DATABASE " + base);
    // An idle connection opened through the first origenes.ini leads to postgres and must not be
    // handed out for the new database.
    platform::closeIdleConnections();
    EscribeArchivo("origenes.ini", OrigenesEnServidor(puerto, base));
    EscribeArchivo("config.ini", "[BASEDEDATOS]\nCONEXION=1\nCONEXIONFINGER=1\n");
    return true;
}

void ConInstalacion::SetUp() {
    PreparaInstalacion();
    EligeLineasDelTerminal(15'360);
}

void ConAmbosMotores::SetUp() {
    // The data sources are written before the base SetUp runs, since PreparaInstalacion has to
    // find them in place.
    if (GetParam() == Motor::PostgreSQL && !UsaPostgreSQL()) {
        GTEST_SKIP() << "Run through ./test or scripts/with-postgres.";
    }
    ConInstalacion::SetUp();
}

void EscribeArchivo(const QString& relativa, const QByteArray& contenido) {
    platform::makeFolder(QFileInfo(Ruta(relativa)).path());
    platform::writeFile(Ruta(relativa), contenido);
}

QByteArray LeeArchivo(const QString& relativa) {
    return platform::readFile(Ruta(relativa));
}

void Sqlite3(const QString& relativa, const QString& sentencias) {
    QProcess sqlite;
    sqlite.start("sqlite3", {Ruta(relativa), sentencias});
    // A failed ASSERT returns from this function only; the calling test goes on, already marked as
    // failed.
    ASSERT_TRUE(sqlite.waitForFinished());
    ASSERT_EQ(sqlite.readAllStandardError(), "");
    ASSERT_EQ(sqlite.exitCode(), 0);
}

QString Modo(const QString& ruta) {
    struct stat estado {};
    if (::stat(QFile::encodeName(ruta).constData(), &estado) != 0) return {};
    return QString::number(estado.st_mode & 07777, 8);
}

QString ModoDeSiempre() {
    // Read, not set and set back: another thread may be creating a file meanwhile.
    for (const QString& linea : QString(platform::readFile("/proc/self/status")).split('\n')) {
        if (linea.startsWith("Umask:")) {
            // For a umask of "0022", read as octal, 0666 & ~022 is 0644, returned as "644".
            return QString::number(0666 & ~linea.section(':', 1).trimmed().toInt(nullptr, 8), 8);
        }
    }
    throw std::runtime_error("/proc/self/status has no umask");
}

void ComparaConDorado(const QByteArray& contenido, const QString& dorado) {
    const QString ruta = RAZOZU_SOURCE_DIR "/tests/" + dorado;
    if (qEnvironmentVariableIsSet("RAZOZU_UPDATE_GOLDEN")) {
        platform::writeFile(ruta, contenido, platform::FileAccess::Usual);
    }
    EXPECT_EQ(contenido.toStdString(), platform::readFile(ruta).toStdString()) << dorado;
}
