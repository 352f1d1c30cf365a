/*
 * Overrides a few answers and drawings of the base style and passes everything else on to
 * QProxyStyle. For a title bar, drawComplexControl checks the option's type, saves the painter and
 * calls drawTitleBar, which paints background, icon, text and buttons in that order and leaves
 * each button's symbol to drawTitleGlyph. The frame of a window and its title bar share
 * frameColor, so both change together when the window gains or loses activity.
 */
#include "platform/widgets/Style.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleOption>

namespace platform {
namespace {

QColor frameColor(const QStyleOption& option) {
    return option.state & QStyle::State_Active ? QColor(0x1C4A8F) : QColor(0x6682A8);
}

// Draws with the pen the caller has set. The symbol fills a 9 by 9 pixel box: for a centre of (10,
// 10) it runs from (6, 6) to (14, 14), both included.
void drawTitleGlyph(QStyle::SubControl button, QPoint center, QPainter& painter) {
    const QRect box(center - QPoint(4, 4), QSize(9, 9));
    switch (button) {
        case QStyle::SC_TitleBarCloseButton:
            painter.drawLine(box.topLeft(), box.bottomRight());
            return painter.drawLine(box.bottomLeft(), box.topRight());
        case QStyle::SC_TitleBarMinButton: return painter.drawLine(box.bottomLeft(), box.bottomRight());
        // A one pixel outline reaches one pixel beyond the rectangle's width and height, so one is
        // taken off each to stay within the box.
        case QStyle::SC_TitleBarMaxButton: return painter.drawRect(box.adjusted(0, 0, -1, -1));
        default:
            // The restore symbol is two overlapping windows. In a box from 6 to 14, the front one
            // spans 6 to 12 across and 8 to 14 down; the two lines add the top and right edges of
            // the one behind.
            painter.drawRect(box.adjusted(0, 2, -3, -1));
            painter.drawLine(box.topLeft() + QPoint(2, 0), box.topRight());
            painter.drawLine(box.topRight(), box.bottomRight() - QPoint(0, 2));
    }
}

}  // namespace

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* answer) const {
    switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_WindowFrame_Mask: return false;
        // Fixes the order of the buttons instead of taking the desktop's own.
        case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
        default: return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    return metric == PM_MessageBoxIconSize ? 40 : QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxInformation: return QIcon(":/iconos/caja_informacion.svg");
        case SP_MessageBoxWarning: return QIcon(":/iconos/caja_atencion.svg");
        case SP_MessageBoxCritical: return QIcon(":/iconos/caja_error.svg");
        case SP_MessageBoxQuestion: return QIcon(":/iconos/caja_pregunta.svg");
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    if (element != PE_FrameWindow) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->save();
    painter->setPen(frameColor(*option));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    // The cast gives null for an option of another type, and such a call goes to the base style as
    // well.
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->save();
    drawTitleBar(*bar, *painter, widget);
    painter->restore();
}

void Style::drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const {
    // The base style's own rectangles are used for painting, so that the buttons appear where it
    // also looks for the mouse.
    const auto place = [&](SubControl part) { return subControlRect(CC_TitleBar, &bar, part, widget); };
    painter.fillRect(bar.rect, frameColor(bar));
    bar.icon.paint(&painter, place(SC_TitleBarSysMenu));
    painter.setPen(Qt::white);
    painter.drawText(place(SC_TitleBarLabel).adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                     bar.text);

    // The restore button replaces the one for the state the window is in. A maximized window with
    // both hints shows minimize, restore and close; a minimized one shows maximize, restore and
    // close.
    const bool minimized = bar.titleBarState & Qt::WindowMinimized;
    const bool maximized = bar.titleBarState & Qt::WindowMaximized;
    const std::pair<SubControl, bool> buttons[]{
        {SC_TitleBarMinButton, !minimized && bar.titleBarFlags.testFlag(Qt::WindowMinimizeButtonHint)},
        {SC_TitleBarMaxButton, !maximized && bar.titleBarFlags.testFlag(Qt::WindowMaximizeButtonHint)},
        {SC_TitleBarNormalButton, minimized || maximized},
        {SC_TitleBarCloseButton, bar.titleBarFlags.testFlag(Qt::WindowSystemMenuHint)}};
    for (const auto& [button, present] : buttons) {
        if (!present) continue;
        // A button is highlighted only while it is the active part and the mouse is over it or
        // pressing it. The fill has to come before the symbol, which it would otherwise cover.
        if (bar.activeSubControls & button && bar.state & (State_MouseOver | State_Sunken)) {
            painter.fillRect(place(button),
                             button == SC_TitleBarCloseButton ? QColor(0xD9453A) : QColor(0x3F86DC));
        }
        drawTitleGlyph(button, place(button).center(), painter);
    }
}

}  // namespace platform
