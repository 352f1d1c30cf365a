#pragma once

#include "core/Moneda.h"

// A fixed total spread evenly over its instalments. Each amount is rounded to the cent on its own, halves
// away from zero, so they need not add up.
struct PlanDePagos {
    Moneda cuota;
    Moneda aplicado;
    Moneda faltante;

    // Throws Fallo when an amount is out of range.
    static PlanDePagos De(Moneda total, Moneda numPagos, Moneda pagoActual);
};
