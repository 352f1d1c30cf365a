#pragma once

#include "terminal/Cartelera.h"
#include "terminal/Rotacion.h"
#include "terminal/Rotulo.h"

// A column of labels through which notices or messages rotate.
class Tablero : public QWidget {
    Q_OBJECT

public:
    struct Medidas {
        QFont letra;
        int margen = 0;
        int radio = 0;
        int separacion = 0;
        // What a label with a short text, or with none, is raised to where there is room.
        int altoHolgado = 0;
    };

    // `indice` is the rotation's position, which outlives the screen.
    Tablero(const QString& nombreDeEtiqueta, int etiquetas, Letreros letreros, int& indice, QWidget* padre);

    void Acomoda(const QRect& lugar, const Medidas& medidas);
    void Avanza();

private:
    std::vector<int> AltosCon(int pixeles) const;
    int Sobra(const std::vector<int>& altos) const;
    void Apila();

    Letreros letreros_;
    Rotacion rotacion_;
    std::vector<Rotulo*> etiquetas_;
    Medidas medidas_;
    int vistas_ = 0;
};
