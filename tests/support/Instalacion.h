#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/clsBDD.h"
#include "support/Impresion.h"

enum class Motor { SQLite, PostgreSQL };

// An empty program folder, with the clock stopped on Monday 2 March 2015 at 8:00. Whatever windows are
// left are deleted at the end.
class ConCarpeta : public testing::Test {
protected:
    ConCarpeta();
    ~ConCarpeta() override;

    // Points both data sources at a new database of the test server. False when there is no server.
    bool UsaPostgreSQL(int puerto = qEnvironmentVariableIntValue("RAZOZU_TEST_PG_PORT"));

    QTemporaryDir carpeta_;
};

// A new installation on SQLite.
class ConInstalacion : public ConCarpeta {
protected:
    void SetUp() override;
};

// A new installation on each engine in turn: write TEST_P, and EN_AMBOS_MOTORES(Suite) once.
class ConAmbosMotores : public ConInstalacion, public testing::WithParamInterface<Motor> {
protected:
    void SetUp() override;
};

#define EN_AMBOS_MOTORES(Suite)                                     \
    INSTANTIATE_TEST_SUITE_P(                                       \
        , Suite, testing::Values(Motor::SQLite, Motor::PostgreSQL), \
        [](const auto& caso) { return caso.param == Motor::SQLite ? "SQLite" : "PostgreSQL"; })

// Files of the program folder.
void EscribeArchivo(const QString& relativa, const QByteArray& contenido);
QByteArray LeeArchivo(const QString& relativa);
// Runs statements with the stock sqlite3 tool on a database file of the program folder, as another program
// would, creating the file when it is missing.
void Sqlite3(const QString& relativa, const QString& sentencias);

// The permission bits of a file or folder in octal, such as "600"; empty when it is not there.
QString Modo(const QString& ruta);
// Those of a new file when nobody asks for others: 666 less the umask.
QString ModoDeSiempre();

// Compares with a file below tests/. With RAZOZU_UPDATE_GOLDEN=1 it rewrites that file, for you to review.
void ComparaConDorado(const QByteArray& contenido, const QString& dorado);
