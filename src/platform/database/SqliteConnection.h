#pragma once

#include <QCollator>

#include "platform/database/Connection.h"
#include "platform/database/SqliteDefences.h"
#include "platform/database/SqliteFiles.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The folder is a base, so that it is open before the engine opens the file and stays open until the engine
// has closed it and removed its journals.
class SqliteConnection final : private HeldFolder, public Connection {
public:
    // Never creates the file.
    explicit SqliteConnection(const DataSource& source);
    ~SqliteConnection() override;

    qint64 insert(const QString& sql, const QVariantList& parameters, const QString& counter) override;
    bool isAlive() override;
    void verifyForReuse() override;

private:
    QString translate(const QString& sql) const override;
    DatabaseError explained(const DatabaseError& error) const override;
    QString beginStatement(Access access) const override;
    QString columnDefinition(const Table::Column& column) const override;
    QString tableQuery() const override;
    void prepareStorage(const std::vector<Table>& tables) override;
    void createTable(const Table& table, const QString& statement) override;

    // Every check of what another account may have put in the file, before anything else reads it.
    void checkStorage(const std::vector<Table>& tables);
    void checkForDamage();
    void refuseOthers(const std::vector<Table>& tables);
    // What the file holds for the engine to run; or what of it the defences would let run: the definitions of
    // tables and indexes, and the triggers and views under the names of ours, which do no more than ours
    // would.
    enum class Planted { Everything, PastTheDefences };
    void refuseWhatOthersMadeToRun(const std::vector<Table>& tables, Planted planted = Planted::Everything);
    void enterWalMode();
    qint64 schemaVersion();
    void shareJournals() const;

    sqlite3* handle_;
    mutable Defences defences_;
    // The tables of the database, once a start has prepared it; and the version of its schema that the checks
    // last passed, -1 before they ran.
    std::vector<Table> tables_;
    qint64 checkedSchema_ = -1;
    sqlite3_stmt* schemaVersion_ = nullptr;
    QCollator spanish_{QLocale(QLocale::Spanish, QLocale::Mexico)};
};

}  // namespace platform
