#pragma once

#include <QColor>

// The colour in which to draw one of the office's texts. A colour that was never chosen is stored as the
// button face, and a missing one reads as black; where that would hide the text, the terminal's own colour
// stands in. Two different colours that were both chosen are respected, however poor.
QColor TintaLegible(const QColor& tinta, const QColor& fondo);
