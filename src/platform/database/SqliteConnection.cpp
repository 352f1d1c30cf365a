#include "platform/database/SqliteConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QThread>
#include <map>
#include <mutex>
#include <optional>

#include "platform/database/SqliteDefinitions.h"
#include "platform/database/SqliteFiles.h"
#include "platform/files/Sharing.h"

namespace platform {
namespace {

// The stock sqlite3 tool cannot search, sort or restore a column whose collation it does not know. So text
// columns name the built-in RTRIM, and our connections put Spanish rules behind that name. No index may use
// it: the tool would find the index out of order.
constexpr char kSpanishCollation[] = "RTRIM";

// Checking the registrations of years would hold up every start.
constexpr int kMostRowsChecked = 200'000;

const QString kLink = "El archivo es un enlace simbólico.";

// The engine opens no link at the last name, neither the database nor a journal; but then it only says that
// it could not open the file.
const DataSource& existingFile(const DataSource& source, const QString& throughHandle) {
    const QFileInfo file(throughHandle);
    if (file.isSymLink()) throw DatabaseError(kLink);
    if (!file.isFile()) throw DatabaseError("El archivo no existe.");
    if (!file.isWritable()) throw DatabaseError("No hay permiso para escribir en el archivo.");
    if (!QFileInfo(file.path()).isWritable())
        throw DatabaseError("No hay permiso para escribir en su carpeta.");
    for (const QString suffix : {"-journal", "-wal", "-shm"}) {
        const QByteArray journal = QFile::encodeName(throughHandle + suffix);
        // The engine's file layer opens none of these either, but a message that names it tells what to do.
        struct stat status {};
        if (::lstat(journal.constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
            !S_ISLNK(status.st_mode)) {
            throw DatabaseError(QString("El archivo %1 no es un archivo común: quítelo de la carpeta.")
                                    .arg(file.fileName() + suffix));
        }
        // SQLite would open these for reading only, and the connection would never write again.
        if (suffix != "-journal" && ::access(journal.constData(), W_OK) != 0 && errno == EACCES) {
            throw DatabaseError("No hay permiso para escribir en " + file.fileName() + suffix + '.');
        }
    }
    return source;
}

// The events on which a table with a text key gets a trigger that keeps the key unique; none for another.
QStringList uniquenessEvents(const Table& table) {
    if (table.columns.front().type != Table::Type::TextKey) return {};
    return {"INSERT", "UPDATE"};
}

QString uniquenessTriggerName(const Table& table, const QString& event) {
    return QString("ux_%1_%2").arg(table.name, event);
}

// The program's triggers, each with its table.
std::map<std::string, std::string> triggersOf(const std::vector<Table>& tables) {
    std::map<std::string, std::string> triggers;
    for (const Table& table : tables) {
        for (const QString& event : uniquenessEvents(table))
            triggers.emplace(uniquenessTriggerName(table, event).toStdString(), table.name.toStdString());
    }
    return triggers;
}

// The tables of each database that a start has prepared in this process: every later connection to it gets
// the checks that the start gave the first.
std::mutex preparedGuard;
std::map<QString, std::vector<Table>> prepared;

std::optional<std::vector<Table>> preparedTables(const QString& database) {
    const std::lock_guard lock(preparedGuard);
    const auto found = prepared.find(database);
    if (found == prepared.end()) return std::nullopt;
    return found->second;
}

// `quoted`: as the engine writes them anew when the table is renamed, with its name quoted where it names it.
QStringList uniquenessTriggers(const Table& table, bool quoted = false) {
    const QString& key = table.columns.front().name;
    QStringList triggers;
    for (const QString& event : uniquenessEvents(table)) {
        triggers << QString(
                        "CREATE TRIGGER %5 AFTER %3 ON %4 "
                        "WHEN (SELECT count(*) FROM %4 WHERE %2 = NEW.%2) > 1 "
                        "BEGIN SELECT RAISE(ABORT, 'UNIQUE constraint failed: %1.%2'); END")
                        .arg(table.name, key, event, quoted ? '"' + table.name + '"' : table.name,
                             uniquenessTriggerName(table, event));
    }
    return triggers;
}

int compareInSpanish(void* collator, int sizeA, const void* a, int sizeB, const void* b) {
    const QByteArrayView left(static_cast<const char*>(a), sizeA);
    const QByteArrayView right(static_cast<const char*>(b), sizeB);
    if (left == right) return 0;
    return static_cast<QCollator*>(collator)->compare(QString::fromUtf8(left), QString::fromUtf8(right));
}

// SQLite's own LIKE folds only ASCII letters.
void likeInAnyCase(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    if (!pattern || !text) return;
    const auto folded = [](const char* utf8) { return QString::fromUtf8(utf8).toCaseFolded().toUtf8(); };
    sqlite3_result_int(context, sqlite3_strlike(folded(pattern), folded(text), '\\') == 0);
}

}  // namespace

SqliteConnection::SqliteConnection(const DataSource& source)
    : HeldFolder(source.database),
      Connection(existingFile(source, throughHandle()),
                 "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=" + QString::number(kLockWaitMs), uri()),
      handle_(*static_cast<sqlite3* const*>(database().driver()->handle().constData())),
      defences_(handle_) {
    spanish_.setCaseSensitivity(Qt::CaseInsensitive);
    sqlite3_create_collation(handle_, kSpanishCollation, SQLITE_UTF8, &spanish_, compareInSpanish);
    sqlite3_create_function(handle_, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeInAnyCase,
                            nullptr, nullptr);
    try {
        // Reads the schema, which opens the journals of a database in WAL mode.
        run("PRAGMA synchronous = FULL");
    } catch (const DatabaseError& error) {
        if (error.number() != SQLITE_NOTADB && error.number() != SQLITE_CORRUPT) throw;
        throw DatabaseError("El archivo está dañado o no es una base de datos SQLite.", error.number());
    }
    shareJournals();
    // The file may have been replaced since the start, by a copy that holds anything.
    if (const auto tables = preparedTables(source.database)) {
        checkStorage(*tables);
        if (scalar("PRAGMA journal_mode").toString() != "wal") enterWalMode();
    }
}

SqliteConnection::~SqliteConnection() {
    // Before the driver closes the connection, which it could not while a statement is compiled.
    sqlite3_finalize(schemaVersion_);
}

qint64 SqliteConnection::insert(const QString& sql, const QVariantList& parameters, const QString&) {
    run(sql, parameters);
    return sqlite3_last_insert_rowid(handle_);
}

bool SqliteConnection::isAlive() {
    // Writing on to a file that was deleted or replaced would lose every row.
    int moved = 0;
    return sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved;
}

QString SqliteConnection::translate(const QString& sql) const {
    defences_.expect(sql);
    return sql;
}

void SqliteConnection::verifyForReuse() {
    if (tables_.empty()) return;
    // A definition put in the file meanwhile, or a trigger that took the name of one of ours, is met before
    // the borrower's first statement; any other trigger or view is refused by the defences whenever it would
    // run.
    const qint64 version = schemaVersion();
    if (version == checkedSchema_) return;
    refuseWhatOthersMadeToRun(tables_, Planted::PastTheDefences);
    checkedSchema_ = version;
}

// Asked each time a connection is lent, so kept compiled.
qint64 SqliteConnection::schemaVersion() {
    if (!schemaVersion_ &&
        sqlite3_prepare_v2(handle_, "PRAGMA schema_version", -1, &schemaVersion_, nullptr) != SQLITE_OK)
        throw explained(DatabaseError(sqlite3_errmsg(handle_), sqlite3_extended_errcode(handle_)));
    const bool read = sqlite3_step(schemaVersion_) == SQLITE_ROW;
    const qint64 version = read ? sqlite3_column_int64(schemaVersion_, 0) : -1;
    const int result = sqlite3_reset(schemaVersion_);
    if (!read) throw explained(DatabaseError(sqlite3_errmsg(handle_), result));
    return version;
}

DatabaseError SqliteConnection::explained(const DatabaseError& error) const {
    const auto saying = [&](const QString& text) { return DatabaseError(text, error.number()); };
    if (const QString refused = defences_.takeRefusal(); !refused.isEmpty()) return saying(refused);
    if (const QString refused = takeRefusedFile(); !refused.isEmpty()) return saying(refused);
    // The rest of the number only tells which call failed.
    switch (error.number() & 0xFF) {
        case SQLITE_FULL: return saying("El disco está lleno.");
        case SQLITE_IOERR: return saying("No se logró leer o escribir en el disco; puede estar lleno.");
        case SQLITE_BUSY: return saying("Otro programa mantiene ocupada la base de datos.");
        case SQLITE_TOOBIG:
            return saying(QString("Un valor pasa de %1 MB, lo más que guarda la base de datos.")
                              .arg(Defences::kLongestValue >> 20));
        default: return error;
    }
}

QString SqliteConnection::beginStatement(Access access) const {
    // A writer takes the lock at once: taken after a read, it would fail instead of waiting its turn.
    return access == Access::Snapshot ? "BEGIN" : "BEGIN IMMEDIATE";
}

QString SqliteConnection::columnDefinition(const Table::Column& column) const {
    switch (column.type) {
        case Table::Type::Counter: return "INTEGER PRIMARY KEY AUTOINCREMENT";
        case Table::Type::TextKey: return QString("TEXT NOT NULL COLLATE ") + kSpanishCollation;
        case Table::Type::Text: return QString("TEXT COLLATE ") + kSpanishCollation;
        case Table::Type::IndexedText: return "TEXT COLLATE NOCASE";
        case Table::Type::Integer: return "INTEGER";
        // A double holds the 15 digits of such an amount exactly.
        case Table::Type::Money: return QString("NUMERIC CHECK (abs(%1) < 1e11)").arg(column.name);
        case Table::Type::Date: return "TEXT";
        case Table::Type::Binary: return "BLOB";
    }
    Q_UNREACHABLE();
}

QString SqliteConnection::tableQuery() const {
    return "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = ?";
}

void SqliteConnection::createTable(const Table& table, const QString& statement) {
    run(statement);
    const Table::Column& key = table.columns.front();
    if (key.type != Table::Type::TextKey) return;
    // The index keeps ASCII keys unique for any tool; the triggers extend that to Ñ and the accents.
    run(QString("CREATE UNIQUE INDEX ux_%1 ON %1 (%2 COLLATE NOCASE)").arg(table.name, key.name));
    for (const QString& trigger : uniquenessTriggers(table)) run(trigger);
}

void SqliteConnection::prepareStorage(const std::vector<Table>& tables) {
    {
        const std::lock_guard lock(preparedGuard);
        prepared.insert_or_assign(source().database, tables);
    }
    if (checkedSchema_ < 0) checkStorage(tables);
    enterWalMode();
}

void SqliteConnection::checkStorage(const std::vector<Table>& tables) {
    tables_ = tables;
    defences_.trust(triggersOf(tables));
    try {
        refuseOthers(tables);
        // Before anything reads a table, whose definition the check of its rows would evaluate.
        refuseWhatOthersMadeToRun(tables);
    } catch (const DatabaseError& error) {
        if (error.number() != SQLITE_CORRUPT) throw;
        throw DatabaseError("El archivo está dañado.", SQLITE_CORRUPT);
    }
    checkForDamage();
    checkedSchema_ = schemaVersion();
}

void SqliteConnection::checkForDamage() {
    const DatabaseError damaged("El archivo está dañado.", SQLITE_CORRUPT);
    try {
        QStringList tables;
        run("SELECT name FROM sqlite_master WHERE type = 'table'", {}, [&](QSqlQuery& query) {
            while (query.next()) tables << '"' + query.value(0).toString().replace('"', "\"\"") + '"';
        });
        for (const QString& table : tables) {
            const QString rows = QString("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT %2)");
            if (scalar(rows.arg(table, QString::number(kMostRowsChecked))) == kMostRowsChecked) continue;
            if (scalar("PRAGMA quick_check(" + table + ')') != "ok") throw damaged;
        }
    } catch (const DatabaseError& error) {
        throw error.number() == SQLITE_CORRUPT ? damaged : error;
    }
}

void SqliteConnection::refuseOthers(const std::vector<Table>& tables) {
    // A file may carry our name and hold another program's database, which our tables and WAL would alter.
    // Only an empty file is ours to fill; one table of ours marks one that we filled, even partly. The names
    // that begin with sqlite_ are the engine's own bookkeeping.
    const QVariant contents =
        scalar("SELECT count(*) FROM sqlite_master WHERE lower(substr(name, 1, 7)) <> 'sqlite_'");
    if (contents.toInt() > 0 && hasNoneOf(tables)) {
        throw DatabaseError(
            "El archivo es la base de datos de otro programa: ninguna de sus tablas es de este sistema.");
    }
}

void SqliteConnection::refuseWhatOthersMadeToRun(const std::vector<Table>& tables, Planted planted) {
    // Whoever can write the file can add a trigger that our registrations would set off, or a view that our
    // queries would read, and have it run for ever; or give a table or an index a definition that the engine
    // evaluates for every row. Ours are the uniqueness triggers, word for word, and definitions that call no
    // function but the one that ours do. The engine reads the kind of a row in any case, and may so be handed
    // a trigger under "TRIGGER"; the tables and indexes are those under the names that the engine itself
    // writes, the tables first, which the indexes need.
    QSet<QString> ours;
    QSet<QString> ourNames;
    for (const Table& table : tables) {
        for (const bool quoted : {false, true}) {
            for (const QString& trigger : uniquenessTriggers(table, quoted)) ours << trigger;
        }
    }
    for (const auto& [trigger, table] : triggersOf(tables)) ourNames << QString::fromStdString(trigger);
    struct Entry {
        QString kind;
        QString name;
        QVariant sql;
    };
    std::vector<Entry> entries;
    run("SELECT type, name, sql FROM sqlite_master ORDER BY type <> 'table', name", {},
        [&](QSqlQuery& query) {
            while (query.next())
                entries.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2)});
        });
    static const QHash<QString, QString> kKinds{
        {"trigger", "un disparador"}, {"view", "una vista"}, {"table", "una tabla"}, {"index", "un índice"}};
    DefinitionJudge judge;
    for (const auto& [kind, name, sql] : entries) {
        if (kind == "table" || kind == "index") {
            // An index without a definition is the engine's, for a key or a unique column.
            if ((kind == "index" && sql.isNull()) || judge.passes(kind, sql.toString())) continue;
            throw DatabaseError(
                QString("El archivo tiene %1 con una definición que este sistema no creó: %2.")
                    .arg(kKinds.value(kind), name));
        }
        // The defences refuse every other trigger and view as it would run.
        if (planted == Planted::PastTheDefences && !(kind == "trigger" && ourNames.contains(name)) &&
            !defences_.isExpected(name))
            continue;
        if (kind == "trigger" && ours.contains(sql.toString())) continue;
        throw DatabaseError(QString("El archivo tiene %1 que este sistema no creó: %2.")
                                .arg(kKinds.value(kind.toLower(), "un elemento"), name));
    }
}

void SqliteConnection::enterWalMode() {
    // SQLite does not wait for this lock, and two programs may start on a new folder at once.
    for (const QDeadlineTimer deadline(kLockWaitMs);; QThread::msleep(20)) {
        try {
            run("PRAGMA journal_mode = WAL");
            break;
        } catch (const DatabaseError& error) {
            if (error.number() != SQLITE_BUSY || deadline.hasExpired()) throw;
        }
    }
    // A new database has no journals until its first write. An empty one makes them now, so that they have
    // their permissions before another account needs them.
    run("BEGIN IMMEDIATE");
    run("COMMIT");
    shareJournals();
}

void SqliteConnection::shareJournals() const {
    // SQLite makes them with the group of the account that opens the database first. In a group's folder
    // without the set-group-id bit that is the account's own, and locks every other account out.
    // Reached through the held folder, as the engine made them.
    for (const QString suffix : {"-wal", "-shm"}) adoptFile(throughHandle() + suffix);
}

}  // namespace platform
