#pragma once

#include <QString>
#include <compare>
#include <initializer_list>
#include <optional>

// An exact amount with four decimals; it also holds percentages and decimal hours.
// Every rounding goes to the nearest value, ties to even. A result out of range throws Fallo.
class Moneda {
public:
    constexpr Moneda() = default;
    constexpr explicit Moneda(int unidades) : diezmilesimas_(qint64{unidades} * kEscala) {}
    Moneda(double) = delete;  // say Moneda::Redondea

    static constexpr Moneda DeDiezmilesimas(qint64 diezmilesimas) {
        Moneda importe;
        importe.diezmilesimas_ = diezmilesimas;
        return importe;
    }
    // For a number as the database hands it over; no arithmetic goes through a double.
    static Moneda Redondea(double valor);
    // The product of two or three factors over the divisor, worked out exactly and rounded once. A
    // percentage is a product over 100.
    static Moneda Producto(std::initializer_list<Moneda> factores, int divisor = 1);

    constexpr qint64 Diezmilesimas() const { return diezmilesimas_; }
    Moneda Redondeada(int decimales) const;
    // What is paid: each amount a whole number of cents, as its cell shows it, so that sums add up.
    Moneda EnCentavos() const { return Redondeada(2); }
    // The whole units, rounded down.
    qint64 Entero() const;

    // "-1,234.50"
    QString Formato(int decimales = 2) const;
    // "-1234.50"
    QString Fijo(int decimales) const;
    // "-1234.5"
    QString Texto() const;

    Moneda operator+(Moneda otro) const;
    Moneda operator-(Moneda otro) const;
    Moneda operator*(Moneda otro) const;
    // The exact quotient, rounded once. A divisor of 0 throws Fallo.
    Moneda Entre(Moneda divisor) const;
    Moneda Entre(int divisor) const { return Entre(Moneda(divisor)); }
    Moneda operator-() const { return Moneda() - *this; }
    Moneda& operator+=(Moneda otro) { return *this = *this + otro; }
    Moneda& operator-=(Moneda otro) { return *this = *this - otro; }
    constexpr auto operator<=>(const Moneda&) const = default;

private:
    static constexpr qint64 kEscala = 10'000;
    qint64 diezmilesimas_ = 0;
};

// An amount as people type it: "," and "$" are dropped and a blank text is 0. Nothing for any other text
// that is not wholly a number, or for more than the database can store.
std::optional<Moneda> LeeMoneda(const QString& texto);

// As LeeMoneda, but a text that does not begin with a number is 0, and "12abc" throws Fallo.
Moneda TextoAMoneda(const QString& texto);
