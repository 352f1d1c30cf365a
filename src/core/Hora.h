#pragma once

#include <QString>
#include <compare>

#include "core/Moneda.h"

// A time of day or a duration, written hours * 100 + minutes: Hora(905) is 9:05. From 2400 on, a time
// belongs to the next day. In schedules and day results, 0 means no time.
class Hora {
public:
    constexpr Hora() = default;
    constexpr explicit Hora(int hhmm) : hhmm_(hhmm) {}
    static constexpr Hora DeMinutos(qint64 minutos) {
        return Hora(static_cast<int>(minutos / 60 * 100 + minutos % 60));
    }
    // From "8:30" or "830".
    static Hora DeTexto(const QString& texto);

    constexpr int HHMM() const { return hhmm_; }
    constexpr int Horas() const { return hhmm_ / 100; }
    constexpr int Minutos() const { return hhmm_ % 100; }
    constexpr int EnMinutos() const { return Horas() * 60 + Minutos(); }
    constexpr Hora DelDiaSiguiente() const { return DeMinutos(EnMinutos() + 24 * 60); }

    constexpr explicit operator bool() const { return hhmm_ != 0; }
    constexpr auto operator<=>(const Hora&) const = default;

private:
    int hhmm_ = 0;
};

// "09:05"
QString FormatoHora(Hora hora);
// "9:05", "123:45"
QString FormatoHoras(Hora duracion);

// Wraps past midnight.
Hora SumaMinutos(Hora hora, int minutos);
// When `hasta` is the earlier one, it lies on the next day.
Hora DiferenciaHoras(Hora desde, Hora hasta);
Hora SumaHoras(Hora a, Hora b);
// Never below 0.
Hora RestaHoras(Hora a, Hora b);

// 8:45 is 8.75.
Moneda HoraADecimal(Hora duracion);
Hora DecimalAHora(Moneda horas);
