/*
 * Does exact decimal arithmetic on whole numbers of ten-thousandths. Sums, products and quotients
 * are worked out in 128 bits, and Verificada brings them back to 64 or throws. DivideAlPar does
 * the rounding for products, quotients, formatting and typed text alike. Fijo produces the rounded
 * digits, which Formato and Texto then only dress or trim.
 */
#include "core/Moneda.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Fallo.h"
#include "core/Texto.h"

namespace {

using Ancho = __int128;

constexpr std::array<qint64, 5> kPotencias{1, 10, 100, 1'000, 10'000};
constexpr int kCifrasEnterasGuardables = 11;

[[noreturn]] void FueraDeRango() {
    throw Fallo("Un importe excede la cantidad máxima que maneja el sistema.");
}

// The lowest qint64 is refused as well, so that an amount can change sign or go through std::abs
// without overflowing.
Moneda Verificada(Ancho diezmilesimas) {
    constexpr qint64 kMaximo = std::numeric_limits<qint64>::max();
    if (diezmilesimas > kMaximo || diezmilesimas < -kMaximo) FueraDeRango();
    return Moneda::DeDiezmilesimas(static_cast<qint64>(diezmilesimas));
}

// The divisor must be positive; a negative dividend is handled by its sign. With divisor 10, 25
// gives 2 and 35 gives 4: both are ties, and only the odd quotient goes up.
Ancho DivideAlPar(Ancho dividendo, Ancho divisor) {
    if (dividendo < 0) return -DivideAlPar(-dividendo, divisor);
    const Ancho cociente = dividendo / divisor;
    const Ancho dobleResto = dividendo % divisor * 2;
    return cociente + (dobleResto > divisor || (dobleResto == divisor && cociente % 2 == 1));
}

QString SinAdornos(QString texto) {
    return texto.remove(',').remove('$').trimmed();
}

}  // namespace

Moneda Moneda::Redondea(double valor) {
    const double diezmilesimas = std::nearbyint(valor * kEscala);
    // Written as a negation so that NaN, which fails every such comparison, is refused too. The
    // limit is 2^63, the first double that no longer fits.
    if (!(std::abs(diezmilesimas) < 0x1p63)) FueraDeRango();
    return DeDiezmilesimas(static_cast<qint64>(diezmilesimas));
}

Moneda Moneda::Producto(std::initializer_list<Moneda> factores, int divisor) {
    // Three factors of ten-thousandths and an int divisor keep the denominator below 2^64, so a product
    // too large for 128 bits is an amount too large for 64.
    if (factores.size() < 1 || factores.size() > 3 || divisor <= 0) {
        throw std::invalid_argument("Moneda::Producto");
    }
    Ancho producto = 1;
    Ancho denominador = divisor;
    for (const Moneda factor : factores) {
        if (__builtin_mul_overflow(producto, Ancho{factor.diezmilesimas_}, &producto)) FueraDeRango();
    }
    // Each factor past the first brings four decimals too many.
    for (size_t i = 1; i < factores.size(); ++i) denominador *= kEscala;
    // 15 % of 200 is 2,000,000 * 150,000 over 100 * 10,000, which is 300,000 ten-thousandths, or
    // 30.
    return Verificada(DivideAlPar(producto, denominador));
}

Moneda Moneda::Redondeada(int decimales) const {
    // Takes 0 to 4 decimals; at() throws for others. With 2 the step is 100, and 1.2350 becomes
    // 1.24.
    const qint64 paso = kPotencias.at(4 - decimales);
    return Verificada(DivideAlPar(diezmilesimas_, paso) * paso);
}

QString Moneda::Fijo(int decimales) const {
    const auto pasos = static_cast<qint64>(DivideAlPar(diezmilesimas_, kPotencias.at(4 - decimales)));
    // Padding leaves a digit before the point: 5 hundredths become "005", then "0.05". The sign
    // comes from the rounded value, so -0.004 with two decimals is "0.00".
    QString texto = QString::number(std::abs(pasos)).rightJustified(decimales + 1, '0');
    if (decimales > 0) texto.insert(texto.size() - decimales, '.');
    return pasos < 0 ? '-' + texto : texto;
}

QString Moneda::Formato(int decimales) const {
    QString texto = Fijo(decimales);
    const qsizetype primeraCifra = texto.startsWith('-') ? 1 : 0;
    const qsizetype finEnteros = decimales > 0 ? texto.size() - decimales - 1 : texto.size();
    // Works from right to left, so that an insertion does not shift the places still to come.
    // Stopping at the first digit avoids "-,123".
    for (qsizetype i = finEnteros - 3; i > primeraCifra; i -= 3) texto.insert(i, ',');
    return texto;
}

QString Moneda::Texto() const {
    QString texto = Fijo(4);
    while (texto.endsWith('0')) texto.chop(1);
    if (texto.endsWith('.')) texto.chop(1);
    return texto;
}

Moneda Moneda::operator+(Moneda otro) const {
    return Verificada(Ancho{diezmilesimas_} + otro.diezmilesimas_);
}

Moneda Moneda::operator-(Moneda otro) const {
    return Verificada(Ancho{diezmilesimas_} - otro.diezmilesimas_);
}

Moneda Moneda::operator*(Moneda otro) const {
    return Producto({*this, otro});
}

Moneda Moneda::Entre(Moneda divisor) const {
    if (divisor.diezmilesimas_ == 0) throw Fallo("Una cantidad se dividió entre cero.");
    // Scaled before dividing, to keep four decimals: 1 over 3 is 100,000,000 / 30,000, or 0.3333.
    const Ancho dividendo = Ancho{diezmilesimas_} * kEscala;
    const Ancho entre = divisor.diezmilesimas_;
    return Verificada(entre < 0 ? DivideAlPar(-dividendo, -entre) : DivideAlPar(dividendo, entre));
}

qint64 Moneda::Entero() const {
    const qint64 entero = diezmilesimas_ / kEscala;
    // Division truncates towards zero, so a negative amount with a fraction goes one lower: -1.5
    // gives -2.
    return diezmilesimas_ % kEscala < 0 ? entero - 1 : entero;
}

std::optional<Moneda> LeeMoneda(const QString& texto) {
    const QString limpio = SinAdornos(texto);
    if (limpio.isEmpty()) return Moneda();

    // The lookahead demands a digit at the start or right after the point, so "-" and "." fail
    // while ".5" and "5." pass. Leading zeros stay out of the group and do not count towards the
    // limit of digits.
    static const QRegularExpression numero(R"(^([+-]?) *(?=\.?[0-9])0*([0-9]*)(?:\.([0-9]*))?$)");
    const QRegularExpressionMatch partes = numero.match(limpio);
    const QString enteros = partes.captured(2);
    if (!partes.hasMatch() || enteros.size() > kCifrasEnterasGuardables) return std::nullopt;

    // Read digit by digit, since a double would misplace the ties. Past the fifth decimal it only
    // matters whether anything follows.
    const QString decimales = partes.captured(3).leftJustified(5, '0');
    const bool hayMas = !decimales.mid(5).remove('0').isEmpty();
    // The sixth decimal only marks that more follows. "0.00005" gives 50, a tie that goes to 0;
    // "0.000051" gives 51 and rounds up to 0.0001. At most 17 digits, so it fits in 64 bits.
    const qint64 millonesimas = (enteros + decimales.left(5) + (hayMas ? '1' : '0')).toLongLong();
    const Moneda importe = Verificada(DivideAlPar(millonesimas, 100));
    // Rounding can carry into a twelfth digit, as 99999999999.99999 does.
    if (importe.Fijo(4).indexOf('.') > kCifrasEnterasGuardables) return std::nullopt;
    return partes.captured(1) == "-" ? -importe : importe;
}

Moneda TextoAMoneda(const QString& texto) {
    if (const auto importe = LeeMoneda(texto)) return *importe;
    if (NumeroInicial(SinAdornos(texto)) == 0) return Moneda();
    throw Fallo(QString("\"%1\" no es una cantidad válida.").arg(texto));
}
