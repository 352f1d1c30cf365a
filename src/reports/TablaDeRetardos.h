#pragma once

#include "core/Plantilla.h"
#include "reports/CeldaDeRetardos.h"

// The lateness grid's content: a row for each employee and, after the columns that name them, one for each
// day. It holds what was read and works a cell out when asked. A failed read throws.
class TablaDeRetardos {
public:
    enum Columna { kNumero, kNombre, kDepto, kSupervisor, kPrimerDia };

    // Nobody and no days.
    TablaDeRetardos() = default;
    // Without a range, just the employees.
    TablaDeRetardos(const FiltroDePlantilla& filtro, std::optional<RangoDeDias> rango);

    std::vector<platform::GridColumn> Columnas() const;
    int Renglones() const { return static_cast<int>(plantilla_.size()); }
    platform::GridCell Celda(int renglon, int columna) const;

    QDate Dia(int columna) const { return rango_.inicio.addDays(columna - kPrimerDia); }
    bool TieneNota(int renglon, int columna) const;
    // Of every employee, listed or not.
    std::span<const NotasDelRango::Nota> Notas() const;

private:
    DiaReportado Reportado(int renglon, int columna) const;

    Plantilla plantilla_;
    RangoDeDias rango_;
    std::optional<Incidencias> incidencias_;
    QHash<int, Tolerancia> tolerancias_;  // by idPersonal
};
