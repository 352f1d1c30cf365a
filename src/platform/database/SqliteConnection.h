#pragma once

#include <QCollator>

#include "platform/database/Connection.h"

struct sqlite3;

namespace platform {

class SqliteConnection final : public Connection {
public:
    // Never creates the file.
    explicit SqliteConnection(const DataSource& source);

    qint64 insert(const QString& sql, const QVariantList& parameters, const QString& counter) override;
    bool isAlive() override;

private:
    QString translate(const QString& sql) const override { return sql; }
    DatabaseError explained(const DatabaseError& error) const override;
    QString beginStatement(Access access) const override;
    QString columnDefinition(const Table::Column& column) const override;
    QString tableQuery() const override;
    void prepareStorage(const std::vector<Table>& tables) override;
    void createTable(const Table& table, const QString& statement) override;

    void checkForDamage();
    void refuseOthers(const std::vector<Table>& tables);
    void enterWalMode();
    void shareJournals() const;

    sqlite3* handle_;
    QCollator spanish_{QLocale(QLocale::Spanish, QLocale::Mexico)};
};

}  // namespace platform
