#pragma once

#include <QRegularExpression>
#include <functional>

namespace platform {

// In a single pass, so that what is put in is never matched in its turn.
QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement);

}  // namespace platform
