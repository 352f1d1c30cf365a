#pragma once

#include <QString>

namespace platform {

// Where a database is and how to log in to it.
struct DataSource {
    QString driver;    // "QSQLITE" or "QPSQL"
    QString database;  // a file, or a database of the server
    QString host;
    int port = 0;
    QString user;
    QString password;

    // The source that "DSN=<section>;UID=<user>;PWD=<password>" names in the registry, an INI file.
    // Throws DatabaseError.
    static DataSource find(const QString& registry, const QString& connectionString);

    // Names an SQLite file in the registry, then creates it empty and private if it is not there. Unless the
    // registry already has the source on a server, with "QPSQL" or with a host under any driver but
    // "QSQLITE": an administrator set that up, so nothing is written or made, and the answer is its driver as
    // written, or "sin Driver". Empty when the file was named. Throws FileError.
    static QString registerFile(const QString& registry, const QString& name, const QString& description,
                                const QString& file);

    // Why the registry's SQLite source `name` may not be opened: its file, or a folder on the way, leads out
    // of the program folder, where whoever can write the registry could have pointed it at any file of the
    // account's. Empty when it does not lead out, and when the source is on a server, is not defined or
    // cannot be read: opening it tells those.
    static QString leadsOut(const QString& registry, const QString& name);

    // For messages; never includes the password.
    QString location() const;
};

}  // namespace platform
