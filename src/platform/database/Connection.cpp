#include "platform/database/Connection.h"

#include <QDate>
#include <QScopeGuard>
#include <QSqlError>

#include "platform/database/SqlText.h"

namespace platform {
namespace {

constexpr size_t kMostPrepared = 200;

DatabaseError errorOf(const QSqlError& error) {
    bool numeric = false;
    const int number = error.nativeErrorCode().toInt(&numeric);
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return DatabaseError(text.simplified(), numeric ? number : DatabaseError::kUnnumbered);
}

QVariant storable(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString: {
            // Qt would store a default-constructed string as NULL, and PostgreSQL cannot hold a NUL.
            QString text = value.toString().replace(QChar::Null, QChar::ReplacementCharacter);
            return text.isNull() ? QString("") : text;
        }
        case QMetaType::QDate:
            return value.toDate().isValid() ? QVariant(value.toDate().toString(Qt::ISODate)) : QVariant();
        default: return value;
    }
}

}  // namespace

Connection::Connection(DataSource source, const QString& options, const QString& opened)
    : source_(std::move(source)) {
    static int count = 0;
    const QString name = "razozu" + QString::number(++count);
    database_ = QSqlDatabase::addDatabase(source_.driver, name);
    database_.setDatabaseName(opened.isEmpty() ? source_.database : opened);
    database_.setHostName(source_.host);
    if (source_.port > 0) database_.setPort(source_.port);
    database_.setConnectOptions(options);
    if (!database_.open(source_.user, source_.password)) {
        const DatabaseError error = errorOf(database_.lastError());
        database_ = {};
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
}

Connection::~Connection() {
    const QString name = database_.connectionName();
    prepared_.clear();
    database_ = {};
    QSqlDatabase::removeDatabase(name);
}

void Connection::check(const QSqlQuery& query) {
    if (query.lastError().isValid()) throw errorOf(query.lastError());
}

void Connection::run(const QString& sql, const QVariantList& parameters,
                     const std::function<void(QSqlQuery&)>& use) {
    // Either engine may have rolled back by itself; carrying on would store half of the work.
    if (state_ == State::Failed) throw DatabaseError("La transacción se canceló por un error anterior.");
    try {
        if (!parameters.isEmpty()) return runPrepared(sql, parameters, use);
        QSqlQuery query(database_);
        query.setForwardOnly(true);
        if (!query.exec(translate(toStandardSql(sql)))) throw errorOf(query.lastError());
        if (use) use(query);
        check(query);
    } catch (const DatabaseError& error) {
        if (state_ == State::Open) state_ = State::Failed;
        throw explained(error);
    }
}

void Connection::runPrepared(const QString& sql, const QVariantList& parameters,
                             const std::function<void(QSqlQuery&)>& use) {
    // The query is out of the cache while it runs, so one that fails is not used again.
    auto cached = prepared_.extract(sql);
    QSqlQuery query = cached ? std::move(cached.mapped()) : QSqlQuery(database_);
    if (!cached) {
        query.setForwardOnly(true);
        if (!query.prepare(translate(toStandardSql(sql)))) throw errorOf(query.lastError());
    }
    for (int i = 0; i < parameters.size(); ++i) query.bindValue(i, storable(parameters[i]));
    if (!query.exec()) throw errorOf(query.lastError());
    if (use) use(query);
    check(query);
    query.finish();
    if (prepared_.size() >= kMostPrepared) prepared_.clear();
    prepared_.emplace(sql, std::move(query));
}

QVariant Connection::scalar(const QString& sql) {
    QVariant value;
    run(sql, {}, [&](QSqlQuery& query) {
        if (query.next()) value = query.value(0);
    });
    return value;
}

void Connection::begin(Access access) {
    if (inTransaction()) throw DatabaseError("Ya hay una transacción en curso.");
    state_ = State::Open;
    auto undo = qScopeGuard([this] { rollback(); });
    for (const QString& statement : beginStatement(access).split(';')) run(statement);
    undo.dismiss();
}

void Connection::commit() {
    if (!inTransaction()) throw DatabaseError("No hay una transacción en curso.");
    const auto undo = qScopeGuard([this] { rollback(); });
    run("COMMIT");
    state_ = State::Idle;
}

void Connection::rollback() noexcept {
    if (std::exchange(state_, State::Idle) == State::Idle) return;
    // This fails only when the transaction is already gone, with or without its connection.
    QSqlQuery(database_).exec("ROLLBACK");
}

bool Connection::hasTable(const QString& name) {
    bool found = false;
    run(tableQuery(), {name.toLower()}, [&](QSqlQuery& query) { found = query.next(); });
    return found;
}

bool Connection::hasNoneOf(const std::vector<Table>& tables) {
    return std::ranges::none_of(tables, [&](const Table& table) { return hasTable(table.name); });
}

QString Connection::tableDefinition(const Table& table) const {
    QStringList columns;
    for (const Table::Column& column : table.columns) columns << column.name + ' ' + columnDefinition(column);
    return QString("CREATE TABLE %1 (%2)").arg(table.name, columns.join(", "));
}

void Connection::ensureSchema(const std::vector<Table>& tables, const std::function<void()>& fill) {
    prepareStorage(tables);
    if (!hasNoneOf(tables)) return;

    begin(Access::Exclusive);
    const auto undo = qScopeGuard([this] { rollback(); });
    if (!hasNoneOf(tables)) return;  // another workstation got there first
    for (const Table& table : tables) {
        createTable(table, tableDefinition(table));
        for (const QStringList& index : table.indexes) {
            run(QString("CREATE INDEX ix_%1_%2 ON %1 (%3)").arg(table.name, index.first(), index.join(", ")));
        }
    }
    if (fill) fill();
    commit();
}

}  // namespace platform
