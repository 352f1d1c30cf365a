#include "platform/database/SqliteDefences.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace platform {

Defences::Defences(sqlite3* handle) {
    // No statement of this connection alters the file but through its tables, and what the file holds to run
    // may call only the functions that can do no harm.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kLongestValue);
    sqlite3_set_authorizer(handle, authorize, this);
}

void Defences::expect(const QString& sql) {
    if (!sql.contains("WITH", Qt::CaseInsensitive)) return;
    static const QRegularExpression named(
        R"((?:\bWITH(?:\s+RECURSIVE)?\s+|,\s*)(\w+)\s*(?:\([^()]*\))?\s*AS\s*(?:(?:NOT\s+)?MATERIALIZED\s*)?\()",
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : named.globalMatch(sql))
        expected_.insert(match.captured(1).toStdString());
}

// Called as a statement is compiled, for everything that it does; `inner` names the trigger or view that does
// it, or is null for what the statement itself does. A trigger of the program's only counts the rows of its
// own table.
int Defences::authorize(void* self, int action, const char* first, const char* second, const char*,
                        const char* inner) {
    if (!inner) return SQLITE_OK;
    auto* defences = static_cast<Defences*>(self);
    const auto ours = defences->triggers_.find(inner);
    if (ours != defences->triggers_.end()) {
        if (action == SQLITE_SELECT) return SQLITE_OK;
        if (action == SQLITE_READ && sqlite3_stricmp(first, ours->second.c_str()) == 0) return SQLITE_OK;
        if (action == SQLITE_FUNCTION && sqlite3_stricmp(second, "count") == 0) return SQLITE_OK;
        defences->refusal_ =
            "El archivo tiene un disparador que este sistema no creó: " + QString(inner) + '.';
        return SQLITE_DENY;
    }
    // A common table expression of the program's reads and counts, and may call itself.
    if (defences->expected_.contains(inner) && (action == SQLITE_SELECT || action == SQLITE_READ ||
                                                action == SQLITE_FUNCTION || action == SQLITE_RECURSIVE))
        return SQLITE_OK;
    defences->refusal_ =
        "El archivo tiene un disparador o una vista que este sistema no creó: " + QString(inner) + '.';
    return SQLITE_DENY;
}

}  // namespace platform
