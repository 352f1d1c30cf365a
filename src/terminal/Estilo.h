#pragma once

#include <QColor>
#include <QFont>

#include "platform/widgets/Look.h"

// The terminal's colours where neither the theme nor a text brings its own.
inline const QColor kAzul(0x096AE1);
inline const QColor kAzulMarino(0x0B2A55);
inline const QColor kAzulClaro(0xD7E4EA);
inline const QColor kPapel(0xF3F6FA);
inline const QColor kRojo(0xC00000);

// The screen is read from a distance, so what was designed for a small one grows with it.
class Escala {
public:
    Escala() = default;
    explicit Escala(QSize ventana)
        : factor_(std::max(1.0, std::min(ventana.width() / 880.0, ventana.height() / 640.0))) {}

    // From twips to pixels.
    int operator()(int longitud) const { return platform::twips(qRound(longitud * factor_)); }
    QFont Letra(const QString& familia, double puntos, bool negrita = false) const {
        return platform::namedFont(familia, puntos * factor_, negrita);
    }

private:
    double factor_ = 1;
};
