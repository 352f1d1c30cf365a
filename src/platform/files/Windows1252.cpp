/*
 * Converts between Windows-1252 bytes and text, with a table for the codes where Latin-1 does not
 * serve. Decoding takes everything as Latin-1 first and then replaces those codes. Encoding goes
 * through Latin-1 when the whole text allows it, else character by character through
 * windows1252Code.
 */
#include "platform/files/Windows1252.h"

#include <QStringDecoder>
#include <array>

namespace platform {
namespace {

// Only the codes from 0x80 to 0x9F differ from Latin-1.
constexpr char32_t kFirstSpecial = 0x80;
// Indexed by the code less 0x80: byte 0x80 is entry 0, U+20AC, and byte 0x99 is entry 25, U+2122.
constexpr std::array<char16_t, 32> kSpecial{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecial.size();
}

// The code page gives these characters the byte of their own number.
bool keepsItsNumber(char32_t character) {
    return character <= 0xFF && !isSpecial(character);
}

}  // namespace

QString fromWindows1252(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& c : text) {
        if (isSpecial(c.unicode())) c = kSpecial[c.unicode() - kFirstSpecial];
    }
    return text;
}

std::optional<char> windows1252Code(char32_t character) {
    if (keepsItsNumber(character)) return static_cast<char>(character);
    // Characters from U+0080 to U+009F are looked up here too. U+0081 is in the table and gets
    // byte 0x81, while U+0080 is not and has no code.
    const auto found = std::ranges::find(kSpecial, character);
    if (found == kSpecial.end()) return std::nullopt;
    return static_cast<char>(kFirstSpecial + (found - kSpecial.begin()));
}

QByteArray toWindows1252(const QString& text, Unmappable unmappable) {
    // Nearly every text needs no table, and a report has hundreds of thousands of them.
    if (std::ranges::all_of(text, [](QChar c) { return keepsItsNumber(c.unicode()); })) {
        return text.toLatin1();
    }

    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        // A surrogate pair is one character and yields one replacement: U+1F600 gives a single
        // question mark, or one entity with the number 128512. A lone surrogate is handled by
        // itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (const auto code = windows1252Code(character)) {
            bytes += *code;
        } else if (unmappable == Unmappable::HtmlEntity) {
            bytes += "&#" + QByteArray::number(character) + ';';
        } else {
            bytes += '?';
        }
    }
    return bytes;
}

QString fromUtf8OrWindows1252(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Stateless makes a sequence cut off at the end an error instead of something to be continued.
    // The decoding happens as the QString is made, so hasError has to be asked after this line.
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

}  // namespace platform
