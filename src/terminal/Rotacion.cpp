#include "terminal/Rotacion.h"

#include <algorithm>

int Rotacion::Avanza(int vistas) {
    // Once long texts have pushed labels off the screen, only going on from the last row seen shows them all.
    if (primera_ && vistas < etiquetas_ && filas_ > etiquetas_) faltaLugar_ = true;
    if (faltaLugar_) indice_ = (*primera_ + std::max(vistas, 1) - 1) % filas_;

    primera_ = SiguienteFila(indice_, filas_);
    // Moving on by one row more than the labels scrolls a table that just fills them. When that step divides
    // the table, it would skip the same rows forever.
    const int paso = filas_ % (etiquetas_ + 1) == 0 ? etiquetas_ : etiquetas_ + 1;
    indice_ = (*primera_ + paso - 1) % filas_;
    return *primera_;
}
