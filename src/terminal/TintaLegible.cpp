/*
 * Keeps the given ink unless a colour was left unchosen, or both are equal, and the contrast is
 * poor; then it takes navy or white, whichever stands out more from the background.
 */
#include "terminal/TintaLegible.h"

#include <cmath>

#include "terminal/Estilo.h"

namespace {

constexpr double kContrasteMinimo = 2;

double Luminancia(const QColor& color) {
    const auto lineal = [](double canal) { return std::pow(canal, 2.2); };
    return 0.2126 * lineal(color.redF()) + 0.7152 * lineal(color.greenF()) + 0.0722 * lineal(color.blueF());
}

// From 1, for equal colours, to 21, for black and white.
double Contraste(const QColor& a, const QColor& b) {
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    const double razon = (Luminancia(a) + 0.05) / (Luminancia(b) + 0.05);
    return std::max(razon, 1 / razon);
}

}  // namespace

QColor TintaLegible(const QColor& tinta, const QColor& fondo) {
    const QColor sinElegir = platform::systemColor(platform::SystemColor::ButtonFace);
    // Equal colours count as unchosen: black on black has contrast 1 and becomes white.
    const bool elegidos = tinta != sinElegir && fondo != sinElegir && tinta != fondo;
    if (elegidos || Contraste(tinta, fondo) >= kContrasteMinimo) return tinta;
    return Contraste(kAzulMarino, fondo) >= Contraste(Qt::white, fondo) ? kAzulMarino : QColor(Qt::white);
}
