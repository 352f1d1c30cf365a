#pragma once

#include <QIcon>
#include <QRect>
#include <functional>
#include <vector>

// What a ribbon holds, and where each thing goes. Places are in pixels.

struct ModeloRibbon {
    struct Pestana {
        QString id;
        QString leyenda;
    };
    struct Categoria {
        QString id;
        QString pestana;
        QString leyenda;
        bool conLanzador;
    };
    struct Boton {
        QString id;
        QString categoria;
        QString leyenda;
        QString ayuda;
        QIcon icono;
        bool conFlecha;
    };

    std::vector<Pestana> pestanas;
    std::vector<Categoria> categorias;
    std::vector<Boton> botones;
    QString pestanaActual;
    bool iconosCentrados = false;
};

struct AcomodoRibbon {
    struct Pestana : ModeloRibbon::Pestana {
        QRect lugar;
    };
    struct Grupo : ModeloRibbon::Categoria {
        QRect lugar;
        QRect lugarLeyenda;
        QRect lugarLanzador;  // empty without one
    };
    struct Boton : ModeloRibbon::Boton {
        QRect lugar;
        QRect lugarIcono;
        QRect lugarLeyenda;
        QRect lugarFlecha;  // empty without one
    };

    std::vector<Pestana> pestanas;
    // Those of the current tab.
    std::vector<Grupo> grupos;
    std::vector<Boton> botones;
};

using MideTexto = std::function<QSize(const QString&)>;

// Nothing wraps or shrinks: what does not fit lies past the ribbon's right edge.
AcomodoRibbon Acomoda(const ModeloRibbon& modelo, const MideTexto& titulo, const MideTexto& leyendaDeBoton);
