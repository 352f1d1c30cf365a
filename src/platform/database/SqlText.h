#pragma once

#include <QString>
#include <functional>

namespace platform {

// The statement with `rewrite` applied to each stretch that lies outside quoted text.
QString rewriteOutsideQuotes(const QString& sql, const std::function<QString(QString)>& rewrite);

bool containsOutsideQuotes(const QString& sql, const QString& word);

// Turns #m/d/yyyy# and SELECT * INTO into what both engines understand. Throws DatabaseError for a
// date that does not exist.
QString toStandardSql(const QString& sql);

}  // namespace platform
