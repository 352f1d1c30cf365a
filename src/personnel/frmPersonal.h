#pragma once

#include "controls/FormaLista.h"

// The list of employees, from which their leave and their bonuses and discounts are reached too.
class frmPersonal : public FormaLista {
public:
    frmPersonal();
    void muestrapersonal();

private:
    // A button that acts on the chosen employee.
    void AgregaBoton(const QString& nombre, const QString& texto, int ancho,
                     std::function<void(int idPersonal, const QString& persona)> accion);
};
