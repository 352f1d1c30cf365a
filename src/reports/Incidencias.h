#pragma once

#include "core/Asistencias.h"
#include "core/Permisos.h"
#include "reports/NotasDelRango.h"

// What the reports know of one employee on one day.
struct DiaReportado {
    ResultadoDia resultado;
    std::optional<TipoPermiso> permiso;
    bool conNota = false;
};

// Registrations, leave and notes of everybody over a run of days, read in five queries. A failed read throws.
class Incidencias {
public:
    // One employee number's share. It points into the whole.
    struct DeEmpleado {
        const Asistencia& asistencia;
        std::span<const Permiso> permisos;
        std::span<const NotasDelRango::Nota> notas;

        DiaReportado Dia(QDate dia) const;
    };

    Incidencias(clsBDD& bdd, RangoDeDias rango);

    DeEmpleado De(const QString& cNumEmp) const;
    const NotasDelRango& Notas() const { return notas_; }

private:
    Asistencias asistencias_;
    Permisos permisos_;
    NotasDelRango notas_;
};
