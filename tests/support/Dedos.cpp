/*
 * Computes grey pictures from fixed seeds, so the same call gives the same picture every time. The
 * fingers all come from Crestas and differ in seed, number of features and touch.
 */
#include "support/Dedos.h"

#include <QTransform>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace {

constexpr int kAncho = 300;
constexpr int kAlto = 360;

QImage Dibuja(const auto& gris) {
    QImage imagen(kAncho, kAlto, QImage::Format_Grayscale8);
    for (int y = 0; y < kAlto; ++y) {
        uchar* renglon = imagen.scanLine(y);
        for (int x = 0; x < kAncho; ++x) renglon[x] = static_cast<uchar>(gris(x, y));
    }
    return imagen;
}

// Rings 9 pixels apart. Each turn of the phase around a point makes a ridge end or fork there.
QImage Crestas(int semilla, int rasgos, const QTransform& toque = {}) {
    std::mt19937 azar(semilla);
    // From menor + 0.5 to mayor - 0.5. The half keeps an unmoved pixel, which has whole
    // coordinates, from landing on a point, where the angle is undefined.
    const auto entre = [&](int menor, int mayor) { return menor + 0.5 + azar() % (mayor - menor); };
    struct Rasgo {
        double x, y, sentido;
    };
    const Rasgo centro{entre(120, 180), entre(150, 210), 0};
    std::vector<Rasgo> puntos;
    for (int i = 0; i < rasgos; ++i) {
        puntos.push_back({entre(30, kAncho - 30), entre(30, kAlto - 30), i % 2 ? 1.0 : -1.0});
    }
    return Dibuja([&](int columna, int renglon) {
        double x = 0;
        double y = 0;
        toque.map(columna, renglon, &x, &y);
        // Multiplying adds the angles, at a fraction of the cost of taking each.
        std::complex<double> giro = 1;
        // Only the angle matters, but the length grows too: 40 factors of under 500 stay below
        // 10^108, well inside a double.
        for (const Rasgo& punto : puntos) giro *= std::complex(x - punto.x, punto.sentido * (y - punto.y));
        const double anillos = std::hypot(x - centro.x, y - centro.y) / 9;
        // Runs from 8 to 248, so the cast to uchar never wraps.
        return 128 + 120 * std::cos(2 * std::numbers::pi * anillos + std::arg(giro));
    });
}

}  // namespace

QImage Dedo(int semilla) {
    return Crestas(semilla, 40);
}

QImage DedoMovido(int semilla) {
    // Transforms apply last to first: centre to the origin, turn by 6 degrees, then back with the
    // shift, so pixel (150, 180) takes its grey from (157, 175).
    return Crestas(
        semilla, 40,
        QTransform().translate(kAncho / 2 + 7, kAlto / 2 - 5).rotate(6).translate(-kAncho / 2, -kAlto / 2));
}

QImage DedoRegular() {
    return Crestas(9001, 19);
}

QImage DedoMalo() {
    return Crestas(9002, 5);
}

QImage ImagenEnBlanco() {
    return Dibuja([](int, int) { return 255; });
}

QImage ImagenDeRuido() {
    std::mt19937 azar(1);
    return Dibuja([&](int, int) { return azar() % 256; });
}
