#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/database/DataSource.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Table.h"

namespace platform {

enum class Access {
    Write,
    // As Write, and no other Exclusive transaction runs meanwhile on any workstation.
    Exclusive,
    // Reads only, all from one moment; holds up no writer.
    Snapshot,
};

// One open connection. A subclass per engine makes both behave alike: text compares without regard to
// case and sorts as in Spanish, and a backslash escapes the wildcards of LIKE.
// Every failure is a DatabaseError.
class Connection {
public:
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs a statement whose "?" stand for `parameters`, and hands `use` the query before its first row.
    void run(const QString& sql, const QVariantList& parameters = {},
             const std::function<void(QSqlQuery&)>& use = {});
    // The first column of the first row; null without rows.
    QVariant scalar(const QString& sql);
    // Runs an INSERT and returns the value that it gave to the counter column.
    virtual qint64 insert(const QString& sql, const QVariantList& parameters, const QString& counter) = 0;

    // After a failure inside a transaction, everything but rollback() fails too.
    void begin(Access access);
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return state_ != State::Idle; }

    // Checks that the database is sound and, when it has none of the tables, creates them all.
    // `fill` then runs in the same transaction. Refuses, leaving it as it was, a file that holds somebody
    // else's tables and none of these.
    void ensureSchema(const std::vector<Table>& tables, const std::function<void()>& fill);
    bool hasTable(const QString& name);

    // Whether an idle connection still leads to the database.
    virtual bool isAlive() = 0;
    // Before an idle connection that still leads to it is lent again; throws when it may no longer be used.
    virtual void verifyForReuse() {}
    const DataSource& source() const { return source_; }

protected:
    // How long a write waits for another workstation's.
    static constexpr int kLockWaitMs = 30'000;

    // `opened` is what the driver opens, when that is not the source's database as it is.
    Connection(DataSource source, const QString& options, const QString& opened = {});
    const QSqlDatabase& database() const { return database_; }
    // Fails if the query stopped on an error.
    static void check(const QSqlQuery& query);
    bool hasNoneOf(const std::vector<Table>& tables);
    // The statement that creates the table.
    QString tableDefinition(const Table& table) const;

private:
    enum class State { Idle, Open, Failed };

    virtual QString translate(const QString& sql) const = 0;
    // In words that tell the user what to look at, where the engine's own do not.
    virtual DatabaseError explained(const DatabaseError& error) const { return error; }
    virtual QString beginStatement(Access access) const = 0;
    virtual QString columnDefinition(const Table::Column& column) const = 0;
    // Gives a row when the table that its parameter names in lower case exists.
    virtual QString tableQuery() const = 0;
    // Runs at every start, before anything is written. `tables` are those of the schema.
    virtual void prepareStorage(const std::vector<Table>& tables) = 0;
    virtual void createTable(const Table& table, const QString& statement) = 0;

    void runPrepared(const QString& sql, const QVariantList& parameters,
                     const std::function<void(QSqlQuery&)>& use);

    DataSource source_;
    QSqlDatabase database_;
    std::unordered_map<QString, QSqlQuery> prepared_;
    State state_ = State::Idle;
};

}  // namespace platform
