#include "platform/database/DataSource.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/database/DatabaseError.h"
#include "platform/files/Beneath.h"
#include "platform/files/Files.h"
#include "platform/files/IniFile.h"
#include "platform/files/Spelling.h"

namespace platform {

DataSource DataSource::find(const QString& registry, const QString& connectionString) {
    // The password comes last and may itself contain semicolons.
    static const QRegularExpression form("^DSN=([^;]*)(?:;UID=([^;]*))?(?:;PWD=(.*))?$");
    const QRegularExpressionMatch parts = form.match(connectionString);
    const QString name = parts.captured(1);

    const IniFile ini(registry);
    if (!ini.hasSection(name)) {
        throw DatabaseError(QString("El origen de datos [%1] no está definido en %2.").arg(name, registry));
    }
    DataSource source{.driver = ini.value(name, "Driver").toUpper(),
                      .database = ini.value(name, "Database"),
                      .host = ini.value(name, "Host"),
                      .port = ini.value(name, "Port").toInt(),
                      .user = parts.captured(2),
                      .password = parts.captured(3)};
    if (source.database.isEmpty() || (source.driver != "QSQLITE" && source.driver != "QPSQL")) {
        throw DatabaseError(
            QString("El origen de datos [%1] de %2 necesita Driver (QSQLITE o QPSQL) y Database.")
                .arg(name, registry));
    }
    if (source.driver == "QSQLITE" && QDir::isRelativePath(source.database)) {
        source.database = findPath(QFileInfo(registry).path(), source.database);
    }
    return source;
}

QString DataSource::registerFile(const QString& registry, const QString& name, const QString& description,
                                 const QString& file) {
    makeFolder(QFileInfo(registry).path());
    // A registry that cannot be read stops this before the database file is made.
    IniFile sources(registry);
    // The sections that we write name no host, so one that does is an administrator's server even where its
    // driver is mistyped: told at the start, the typo is mended, where turned into local files it would leave
    // this workstation on databases that no other one sees. A port alone is no such sign, as a server is
    // reached by its host. One that says QSQLITE is a file whatever else it names, and a driver that is none
    // of ours and nothing more, as in a damaged file, opens nothing: both are named anew.
    const QString driver = sources.value(name, "Driver");
    const QString kind = driver.toUpper();
    if (kind == "QPSQL" || (kind != "QSQLITE" && !sources.value(name, "Host").isEmpty())) {
        return driver.isEmpty() ? "sin Driver" : driver;
    }
    sources.writeSection(name, {{"Description", description}, {"Driver", "QSQLITE"}, {"Database", file}});
    // Only once the source names it, so that a source that cannot be written leaves no file behind. Made here
    // because SQLite gives its journals the database's permissions.
    makeFile(file);
    return {};
}

QString DataSource::leadsOut(const QString& registry, const QString& name) {
    DataSource source;
    try {
        source = find(registry, "DSN=" + name);
    } catch (const std::runtime_error&) {
        return {};
    }
    if (source.driver != "QSQLITE") return {};
    const int folder = openFolderOf(source.database);
    const int error = errno;
    if (folder >= 0) ::close(folder);
    if (folder >= 0 || error != EXDEV) return {};
    return QString("El origen de datos [%1] de %2 nombra %3 (%4).")
        .arg(name, registry, QDir::cleanPath(source.database), reasonOf(error));
}

QString DataSource::location() const {
    if (driver == "QSQLITE") return database;
    return database + " en el servidor " + (host.isEmpty() ? "local" : host) +
           (port > 0 ? ':' + QString::number(port) : QString());
}

}  // namespace platform
