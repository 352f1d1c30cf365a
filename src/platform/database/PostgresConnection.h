#pragma once

#include "platform/database/Connection.h"

namespace platform {

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const DataSource& source);

    qint64 insert(const QString& sql, const QVariantList& parameters, const QString& counter) override;
    bool isAlive() override;

private:
    QString translate(const QString& sql) const override;
    QString beginStatement(Access access) const override;
    QString columnDefinition(const Table::Column& column) const override;
    QString tableQuery() const override;
    // Whoever set the server up named this database for us, whatever else it holds.
    void prepareStorage(const std::vector<Table>&) override {}
    void createTable(const Table& table, const QString& statement) override;
};

}  // namespace platform
