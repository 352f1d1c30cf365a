/*
 * Each override handles the few cases it wants to change and leaves the others to QProxyStyle,
 * which forwards them to Fusion, so a new case must keep that fallback.
 */
#pragma once

#include <QProxyStyle>

namespace platform {

// Fusion, with plain dialog buttons, our own message icons and flat title bars on child windows.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    // Called from drawComplexControl. It changes the painter's pen and does not put it back, so
    // the caller saves and restores the painter.
    void drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const;
};

}  // namespace platform
