#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QWidget;

namespace platform {

// The same Spanish texts, dates, numbers, fonts and light colours on every desktop. Call once, with the
// application created.
void setUpLook();

// A twip is 1/15 of a logical pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twips(int length) {
    return (length + (length < 0 ? -kTwipsPerPixel : kTwipsPerPixel) / 2) / kTwipsPerPixel;
}
constexpr QSize twips(int width, int height) {
    return {twips(width), twips(height)};
}

// The packaged face that stands for a family such as "Verdana" or "Courier New", sized at 96 dots per inch.
QFont namedFont(const QString& family, double points, bool bold = false);

// Stored colours are 0x00BBGGRR; with the top bit set, the low byte names a system colour.
QColor fromColorNumber(qint64 number);
int toColorNumber(const QColor& color);

enum class SystemColor {
    ActiveCaption = 2,
    InactiveCaption = 3,
    InactiveBorder = 11,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
};
constexpr int colorNumber(SystemColor color) {
    return static_cast<int>(0x80000000u | static_cast<unsigned>(color));
}
inline QColor systemColor(SystemColor color) {
    return fromColorNumber(colorNumber(color));
}

void setTextColor(QWidget* widget, const QColor& color);
void setBackgroundColor(QWidget* widget, const QColor& color);

}  // namespace platform
