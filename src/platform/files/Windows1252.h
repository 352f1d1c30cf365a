#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The five codes that the code page leaves undefined stand for the characters of the same number, so that
// every byte string survives a round trip.
QString fromWindows1252(const QByteArray& bytes);

std::optional<char> windows1252Code(char32_t character);

// What to write for a character that the code page lacks.
enum class Unmappable { QuestionMark, HtmlEntity };
QByteArray toWindows1252(const QString& text, Unmappable unmappable = Unmappable::QuestionMark);

// For files that people edit by hand: UTF-8 when the bytes are valid as such, else Windows-1252.
QString fromUtf8OrWindows1252(const QByteArray& bytes);

}  // namespace platform
