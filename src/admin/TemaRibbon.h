#pragma once

#include <QColor>
#include <QPixmap>

// One of the ribbon's three looks: its colours, and its artwork from resources/temas.
class TemaRibbon {
public:
    // Colour numbers.
    struct Colores {
        qint64 grupo;
        qint64 pestana;
        qint64 pestanaElegida;
        qint64 boton;
        int fondo;
        int texto;
    };
    enum Pieza {
        kCuerpo,
        kGrupo,
        kGrupoSenalado,
        kPestanaElegida,
        kPestanaSenalada,
        kBotonSenalado,
        kBotonOprimido,
        kLanzador,
        kLanzadorEnGrupoSenalado,
        kLanzadorSenalado,
        kFlecha,
        kFlechaSenalada,
    };

    // 0 is BLACK, 1 BLUE and 2 SILVER; any other number is 0.
    explicit TemaRibbon(int numero = 0);

    int Numero() const { return numero_; }
    const Colores& colores() const;
    QPixmap Fondo() const;

    // The ends of a piece keep their width and its middle stretches.
    void Pinta(QPainter& pintor, Pieza pieza, const QRect& lugar) const;

private:
    int numero_;
    // Drawn anew when the screen's density changes.
    mutable QPixmap lamina_;
};
