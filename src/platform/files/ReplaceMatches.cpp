/*
 * Builds a new text from the stretches between the matches, copied from the original, and the
 * callback's result for each match.
 */
#include "platform/files/ReplaceMatches.h"

namespace platform {

QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + replacement(match);
        copied = match.capturedEnd();
    }
    // Without a match `copied` is still 0, so the whole text is returned.
    return result + text.mid(copied);
}

}  // namespace platform
