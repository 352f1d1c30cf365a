#pragma once

#include <QColor>
#include <QRect>
#include <optional>

// An installation's own look for the terminal, from config.qtv. Lengths are in twips. A key that is missing
// reads as 0, black, off or empty.
struct Tema {
    struct Logo {
        bool mostrar = false;
        QRect lugar;
        bool ajustar = false;  // otherwise the picture keeps its own size
        bool derecha = false;
    };
    struct Leyenda {
        bool mostrar = false;
        QPoint lugar;
        QString texto;
        QColor color;
        QString letra;
        double puntos = 0;
        bool negrita = false;
        bool derecha = false;
    };
    struct Colores {
        QColor texto;
        QColor fondo;
    };

    // Width of the title logo's area, where the company band begins.
    int xr = 0;
    bool mostrarLogotipo = false;
    Logo logo2;
    Logo logo3;
    Leyenda empresa;
    Leyenda slogan;
    QColor cabecera;
    QColor banda;
    QColor linea;
    QColor barra;
    QString ciudad;
    Colores fecha;
    Colores mensajes;
    Colores anuncios;
    Colores reloj;
    QColor ampm;
};

// Nothing when there is no file.
std::optional<Tema> LeeTema();
