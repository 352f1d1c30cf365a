#pragma once

#include <QCollator>
#include <memory>

#include "platform/database/Connection.h"

struct sqlite3;

namespace platform {

// The folder of a database file below the program folder, reached as every file of that folder is, and held
// open so that the engine names the file, and makes its journals, through this handle alone. The connections
// to files of one folder share its handle. Throws DatabaseError when it cannot be reached.
class HeldFolder {
public:
    explicit HeldFolder(const QString& file);

    // The file, named through the handle.
    const QString& throughHandle() const { return throughHandle_; }

private:
    std::shared_ptr<const int> handle_;
    QString throughHandle_;
};

// The folder is a base, so that it is open before the engine opens the file and stays open until the engine
// has closed it and removed its journals.
class SqliteConnection final : private HeldFolder, public Connection {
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
    void refuseWhatOthersMadeToRun(const std::vector<Table>& tables);
    void enterWalMode();
    void shareJournals() const;

    sqlite3* handle_;
    QCollator spanish_{QLocale(QLocale::Spanish, QLocale::Mexico)};
};

}  // namespace platform
