/*
 * Fixes the application's appearance and converts between stored colour numbers, font names and
 * their Qt counterparts. setUpLook applies locale, Qt's own Spanish texts, style, palette and font
 * in one go. The palette draws several of its colours from systemColor, which sets the top bit on
 * an index and passes it to fromColorNumber, where the table above supplies the colour.
 */
#include "platform/widgets/Look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <array>

#include "platform/widgets/Style.h"

namespace platform {
namespace {

// Fixed, so that a stored system colour looks the same on every workstation.
constexpr std::array<QRgb, 25> kSystemColors{
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x2A66B8, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};

QPalette lightPalette() {
    const QColor face = systemColor(SystemColor::ButtonFace);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // so `face` colours both the buttons and the window background.
    QPalette palette(Qt::black, face, Qt::white, QColor(0x9F9F9F), QColor(0xB8B8B8), Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4F7FB));
    palette.setColor(QPalette::Highlight, systemColor(SystemColor::Highlight));
    palette.setColor(QPalette::HighlightedText, systemColor(SystemColor::HighlightText));
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x6D6D6D));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

}  // namespace

void setUpLook() {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    // installTranslator does not take ownership, so the application as parent keeps the translator
    // alive.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(namedFont("MS Sans Serif", 9));
}

QFont namedFont(const QString& family, double points, bool bold) {
    QFont font(family.startsWith("Courier", Qt::CaseInsensitive)     ? "Liberation Mono"
               : family.compare("Verdana", Qt::CaseInsensitive) == 0 ? "DejaVu Sans"
                                                                     : "Liberation Sans");
    // Pixels instead of points keep the size independent of the screen's resolution: 9 points give
    // 9 * 96 / 72 = 12 pixels. The lower bound keeps the size positive, as setPixelSize requires.
    font.setPixelSize(qRound(std::clamp(points * 96 / 72, 1.0, 1000.0)));
    font.setBold(bold);
    return font;
}

QColor fromColorNumber(qint64 number) {
    // Keeping the low 32 bits lets a negative number work too: -2147483633 becomes 0x8000000F,
    // which is index 15, the button face.
    const auto bits = static_cast<quint32>(number);
    if (!(bits & 0x80000000u)) return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
    const size_t index = bits & 0xFF;
    // An index of 25 or more falls back to the button face. That call comes back here with index
    // 15, which the table has, so it goes no deeper.
    return index < kSystemColors.size() ? QColor(kSystemColors[index]) : systemColor(SystemColor::ButtonFace);
}

// Drops the alpha channel. A system colour does not return to its index: the button face comes out
// as plain 0xF0F0F0.
int toColorNumber(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this, a plain child widget would not paint the new Window colour and its parent
    // would show through.
    widget->setAutoFillBackground(true);
}

}  // namespace platform
