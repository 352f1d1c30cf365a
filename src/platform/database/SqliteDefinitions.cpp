/*
 * Tries out definitions on an in-memory database and answers whether each may stand. A text first
 * has to open as its kind demands, then compiles() runs it while watch() notes what it calls and
 * which table it makes, and for tables hasOnlyConstantDefaults() reads the result back. Tables
 * made here stay until the judge is destroyed, so an index finds its table and a second definition
 * of the same name fails.
 */
#include "platform/database/SqliteDefinitions.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QSet>
#include <string>

namespace platform {
namespace {

// The engine's own bookkeeping, as it writes it.
const QSet<QString> kEngineTables{"CREATE TABLE sqlite_sequence(name,seq)",
                                  "CREATE TABLE sqlite_stat1(tbl,idx,stat)",
                                  "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"};

}  // namespace

DefinitionJudge::DefinitionJudge() {
    sqlite3_open_v2(":memory:", &apart_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_db_config(apart_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(apart_, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(apart_, watch, this);
}

DefinitionJudge::~DefinitionJudge() {
    sqlite3_close(apart_);
}

// What compiling a definition does: creates it, and records what it calls. Nothing else, such as the query of
// a CREATE TABLE … AS SELECT, is let through.
int DefinitionJudge::watch(void* self, int action, const char* first, const char* second, const char*,
                           const char*) {
    auto* judge = static_cast<DefinitionJudge*>(self);
    switch (action) {
        case SQLITE_FUNCTION:
            // A call is allowed but flagged, and compiles() turns the flag into a refusal before
            // the statement is run: lower(x) sets it, ABS(x) does not.
            if (sqlite3_stricmp(second, "abs") != 0) judge->callsOthers_ = true;
            return SQLITE_OK;
        case SQLITE_CREATE_TABLE:
            // The engine's own bookkeeping may follow.
            if (judge->created_.empty()) judge->created_ = first;
            return SQLITE_OK;
        case SQLITE_CREATE_INDEX:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_READ:
        case SQLITE_REINDEX: return SQLITE_OK;
        default: return SQLITE_DENY;
    }
}

bool DefinitionJudge::compiles(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    callsOthers_ = false;
    created_.clear();
    // Blank text or a lone comment prepares without error but leaves no statement, hence the
    // second test.
    bool made = sqlite3_prepare_v2(apart_, text.constData(), static_cast<int>(text.size()), &statement,
                                   &rest) == SQLITE_OK &&
                statement;
    // One statement alone, which calls nothing but abs().
    made = made && QByteArray(rest, text.constData() + text.size() - rest).trimmed().isEmpty() &&
           !callsOthers_ && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return made;
}

// The engine gives each default as source text: DEFAULT 5 reads back as 5 and passes, DEFAULT
// (1+2) as 1+2 and fails. The first failure ends the loop.
bool DefinitionJudge::hasOnlyConstantDefaults() {
    static const QRegularExpression constant(
        R"(^(?:[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?|0[xX][0-9A-Fa-f]+|'(?:[^']|'')*'|[xX]'[0-9A-Fa-f]*')"
        R"(|NULL|TRUE|FALSE|CURRENT_TIME|CURRENT_DATE|CURRENT_TIMESTAMP)$)",
        QRegularExpression::CaseInsensitiveOption);
    // This query is ours, and reads the table as the engine made it apart.
    sqlite3_set_authorizer(apart_, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    bool constants = sqlite3_prepare_v2(apart_, "SELECT dflt_value FROM pragma_table_xinfo(?)", -1,
                                        &statement, nullptr) == SQLITE_OK;
    if (constants) sqlite3_bind_text(statement, 1, created_.c_str(), -1, SQLITE_STATIC);
    while (constants && sqlite3_step(statement) == SQLITE_ROW) {
        // Null here means that the column has no default; DEFAULT NULL comes back as the text
        // NULL.
        if (sqlite3_column_type(statement, 0) == SQLITE_NULL) continue;
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        constants = constant.match(QString::fromUtf8(value)).hasMatch();
    }
    sqlite3_finalize(statement);
    // Must be back before the next definition compiles, or its calls would go unnoticed.
    sqlite3_set_authorizer(apart_, watch, this);
    return constants;
}

bool DefinitionJudge::passes(const QString& kind, const QString& sql) {
    // These must match to the letter, and skip the trial because the engine reserves names that
    // start with sqlite_ and would refuse to create them.
    if (kind == "table" && kEngineTables.contains(sql)) return true;
    static const QRegularExpression table(R"(^\s*CREATE\s+TABLE\s)",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(R"(^\s*CREATE\s+(?:UNIQUE\s+)?INDEX\s)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (!(kind == "table" ? table : index).match(sql).hasMatch() || !compiles(sql)) return false;
    return kind != "table" || hasOnlyConstantDefaults();
}

}  // namespace platform
