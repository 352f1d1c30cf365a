#pragma once

#include <optional>

// Which rows of a table a column of labels shows, turn after turn. The labels take consecutive rows and wrap
// around; there are at least as many rows as labels.
class Rotacion {
public:
    // `indice` outlives the screen, so that a reopened terminal carries on where it stopped.
    Rotacion(int& indice, int filas, int etiquetas) : indice_(indice), filas_(filas), etiquetas_(etiquetas) {}

    // The first row of the next turn. `vistas` is how many labels had room on screen in the turn that ends.
    int Avanza(int vistas);

private:
    int& indice_;
    int filas_;
    int etiquetas_;
    std::optional<int> primera_;
    bool faltaLugar_ = false;
};

// The row after `indice`, or the first when there is none.
inline int SiguienteFila(int indice, int filas) {
    return indice + 1 < filas ? indice + 1 : 0;
}
