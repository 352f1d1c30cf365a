#include "platform/database/ConnectionPool.h"

#include <QCoreApplication>
#include <map>

#include "platform/database/PostgresConnection.h"
#include "platform/database/SqliteConnection.h"

namespace platform {
namespace {

using Key = std::pair<QString, QString>;

std::multimap<Key, std::unique_ptr<Connection>>& idle() {
    static auto* const connections = [] {
        // They must close while Qt's drivers are still loaded.
        qAddPostRoutine(closeIdleConnections);
        return new std::multimap<Key, std::unique_ptr<Connection>>;
    }();
    return *connections;
}

std::unique_ptr<Connection> reuseOrOpen(const Key& key) {
    while (auto node = idle().extract(key)) {
        if (!node.mapped()->isAlive()) continue;
        try {
            node.mapped()->verifyForReuse();
        } catch (const DatabaseError& error) {
            throw openingError(node.mapped()->source(), error);
        }
        return std::move(node.mapped());
    }
    const DataSource source = DataSource::find(key.first, key.second);
    try {
        if (source.driver == "QSQLITE") return std::make_unique<SqliteConnection>(source);
        return std::make_unique<PostgresConnection>(source);
    } catch (const DatabaseError& error) {
        throw openingError(source, error);
    }
}

}  // namespace

std::shared_ptr<Connection> borrowConnection(const QString& registry, const QString& connectionString) {
    const Key key{registry, connectionString};
    return {reuseOrOpen(key).release(), [key](Connection* connection) {
                connection->rollback();
                idle().emplace(key, connection);
            }};
}

void closeIdleConnections() {
    idle().clear();
}

DatabaseError openingError(const DataSource& source, const DatabaseError& cause) {
    return DatabaseError(
        QString("No se logró abrir la base de datos %1. %2").arg(source.location(), cause.description()),
        cause.number());
}

}  // namespace platform
