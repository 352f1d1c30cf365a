#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

// The texts that the office wants shown today. When there are none, or they cannot be read, a text that
// explains the space stands in.

struct Noticia {
    struct Colores {
        QColor titulo;
        QColor fondoDelTitulo;
        QColor texto;
    };
    QString titulo;
    QString texto;
    QString imagen;                  // a file of the pictures folder, or empty
    std::optional<Colores> colores;  // without them, the screen's own
};

// A notice or a message.
struct Letrero {
    QString texto;
    QColor color;
    QColor fondo;
};
using Letreros = std::vector<Letrero>;

struct Anuncio {
    QString titulo;
    QString texto;
    QString pie;
    QString imagen;
    QColor colorDelTitulo;
    QColor fondo;
    QColor colorDelTexto;
    QColor colorDelPie;
};

Noticia Noticias();
Letreros Avisos();
Letreros Mensajes();
std::vector<Anuncio> Anuncios();
