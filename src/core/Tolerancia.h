#pragma once

// The minutes of delay from which a pay category counts a lateness, and an absence. 0 is never.
struct Tolerancia {
    int retardo = 0;
    int falta = 0;

    enum class Demora { kTolerada, kRetardo, kFalta };

    // What a delay counts as, for the pay and the lateness grid alike. Where no lateness is counted, no delay
    // is an absence either.
    constexpr Demora Califica(int minutos) const {
        if (retardo <= 0 || minutos < retardo) return Demora::kTolerada;
        return falta > 0 && minutos >= falta ? Demora::kFalta : Demora::kRetardo;
    }
};
