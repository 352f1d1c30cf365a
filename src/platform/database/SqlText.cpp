#include "platform/database/SqlText.h"

#include <QDate>
#include <QRegularExpression>

#include "platform/database/DatabaseError.h"

namespace platform {
namespace {

QString withIsoDates(QString code) {
    static const QRegularExpression literal(R"(#(\d{1,2})/(\d{1,2})/(\d{4})#)");
    for (auto found = literal.match(code); found.hasMatch(); found = literal.match(code)) {
        const QDate date(found.captured(3).toInt(), found.captured(1).toInt(), found.captured(2).toInt());
        if (!date.isValid()) throw DatabaseError("La fecha " + found.captured() + " no existe.");
        code.replace(found.capturedStart(), found.capturedLength(), '\'' + date.toString(Qt::ISODate) + '\'');
    }
    return code;
}

}  // namespace

QString rewriteOutsideQuotes(const QString& sql, const std::function<QString(QString)>& rewrite) {
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != '\'' && sql[i] != '"') continue;
        // A doubled quote reads as two quoted texts side by side, which comes to the same.
        const qsizetype closing = sql.indexOf(sql[i], i + 1);
        const qsizetype end = closing < 0 ? sql.size() : closing + 1;
        result += rewrite(sql.mid(start, i - start)) + sql.mid(i, end - i);
        start = end;
        i = end - 1;
    }
    return result + rewrite(sql.mid(start));
}

bool containsOutsideQuotes(const QString& sql, const QString& word) {
    bool found = false;
    rewriteOutsideQuotes(sql, [&](const QString& code) {
        found = found || code.contains(word);
        return QString();
    });
    return found;
}

QString toStandardSql(const QString& sql) {
    static const QRegularExpression copy(R"(^\s*SELECT\s+\*\s+INTO\s+(\w+)\s+FROM\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    return rewriteOutsideQuotes(sql, withIsoDates).replace(copy, "CREATE TABLE \\1 AS SELECT * FROM");
}

}  // namespace platform
