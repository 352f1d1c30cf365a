#pragma once

#include <QGridLayout>
#include <QPushButton>
#include <array>

#include "core/DiaHorario.h"

class CajaDeHora;
class EtiquetaDeDia;

// One weekday of the schedule editor. Its controls belong to the grid, and have the same names on all seven
// rows.
class RenglonDeHorario {
public:
    // Takes row `dia` of the grid, which is its weekday.
    RenglonDeHorario(QGridLayout& rejilla, int dia);
    RenglonDeHorario(const RenglonDeHorario&) = delete;
    RenglonDeHorario& operator=(const RenglonDeHorario&) = delete;

    // What a new schedule starts with.
    DiaHorario Habitual() const;

    void Muestra(const DiaHorario& turno);
    DiaHorario Turno() const;
    // Only the four times: not their days, nor whether the day is worked.
    void CopiaLasHorasDe(const RenglonDeHorario& otro);

private:
    void DiaActivo(bool PiActivo);
    // What a rest day hides, from left to right.
    std::array<QWidget*, 7> Casillas() const;

    const int dia_;
    bool activo_ = true;
    QPushButton* const pnlDia;
    CajaDeHora* const txtEntrada;
    CajaDeHora* const txtSalida;
    CajaDeHora* const txtSaleCom;
    CajaDeHora* const txtEntraCom;
    EtiquetaDeDia* const lblDiaSalida;
    EtiquetaDeDia* const lblDiaSaleCom;
    EtiquetaDeDia* const lblDiaEntraCom;
};
