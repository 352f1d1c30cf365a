/*
 * Reads and adds the shifts in DETHORARIO and answers questions about one day of a schedule.
 * TipoRegistro and MinutosRetardo open their own connection and read the employee's shifts afresh
 * on each call. HorasProgramadas instead uses a cache of all the schedules, so a change in the
 * table reaches it only after CargaCacheHorarios.
 */
#include "core/Horarios.h"

#include "core/EvaluaDia.h"
#include "core/Globales.h"
#include "core/clsBDD.h"

namespace {

// Empty means not loaded yet. While the table has no rows, each call to HorasProgramadas therefore
// reads it again.
QHash<int, Semana> gaCacheHorarios;

// Finds the columns by name, so it needs a query that returns all of them. AgregaTurno writes the
// same set: a field added to one belongs in the other.
DiaHorario DiaDe(const Fila& fila) {
    return {.activo = fila["iActivo"].Entero() != 0,
            .diaEnt = fila["iDiaEnt"].Entero(),
            .horaEnt = fila["iHoraEnt"].HHMM(),
            .diaSalCom = fila["iDiaSalCom"].Entero(),
            .horaSalCom = fila["iHoraSalCom"].HHMM(),
            .diaEntCom = fila["iDiaEntCom"].Entero(),
            .horaEntCom = fila["iHoraEntCom"].HHMM(),
            .diaSal = fila["iDiaSal"].Entero(),
            .horaSal = fila["iHoraSal"].HHMM()};
}

}  // namespace

QHash<int, Semana> LeeSemanas(clsBDD& bdd) {
    QHash<int, Semana> semanas;
    bdd.Recorre("SELECT * FROM DETHORARIO ORDER BY idDetHorario", {},
                [&](const Fila& fila) { semanas[fila["idHorario"].Entero()].Agrega(DiaDe(fila)); });
    return semanas;
}

std::vector<DiaHorario> LeeHorarioDe(clsBDD& bdd, const QString& cNumEmp) {
    std::vector<DiaHorario> dias;
    // Several employees may share a number. Their shifts then come together, those of the lowest
    // idPersonal first.
    bdd.Recorre(
        "SELECT DH.* FROM DETHORARIO as DH, PERSONAL as P WHERE P.idHorario = DH.idHorario AND P.cNumEmp = ? "
        "ORDER BY P.idPersonal, DH.idDetHorario",
        {cNumEmp}, [&](const Fila& fila) { dias.push_back(DiaDe(fila)); });
    return dias;
}

void AgregaTurno(clsBDD& bdd, int idHorario, const DiaHorario& dia) {
    bdd.Inserta("DETHORARIO", {{"idHorario", idHorario},
                               {"iActivo", dia.activo},
                               {"iDiaEnt", dia.diaEnt},
                               {"iHoraEnt", dia.horaEnt},
                               {"iDiaSalCom", dia.diaSalCom},
                               {"iHoraSalCom", dia.horaSalCom},
                               {"iDiaEntCom", dia.diaEntCom},
                               {"iHoraEntCom", dia.horaEntCom},
                               {"iDiaSal", dia.diaSal},
                               {"iHoraSal", dia.horaSal}});
}

ClaseRegistro TipoRegistro(const QString& cNumEmp, QDate dia, Hora hora) {
    clsBDD bdd(gsConexion);
    return ClasificaRegistro(LeeHorarioDe(bdd, cNumEmp), dia.dayOfWeek(), hora);
}

int MinutosRetardo(const QString& cNumEmp, QDate dia, Hora hora) {
    clsBDD bdd(gsConexion);
    const std::vector<DiaHorario> dias = LeeHorarioDe(bdd, cNumEmp);
    // Qt counts weekdays from 1, Monday, to 7, Sunday, and diaEnt is compared with that. With
    // several shifts on one day, the first in the order of LeeHorarioDe decides.
    const auto deHoy = std::ranges::find(dias, dia.dayOfWeek(), &DiaHorario::diaEnt);
    return MinutosRetardo(deHoy == dias.end() ? Hora() : deHoy->horaEnt, hora);
}

void CargaCacheHorarios() {
    // After a failed read, an empty cache is better than a stale one: it is read again on next use.
    gaCacheHorarios.clear();
    clsBDD bdd(gsConexion);
    gaCacheHorarios = LeeSemanas(bdd);
}

Hora HorasProgramadas(QDate dia, int idHorario) {
    if (gaCacheHorarios.isEmpty()) CargaCacheHorarios();
    // An unknown idHorario yields an empty Semana, and a weekday without a row a blank DiaHorario,
    // so neither is an error.
    return HorasProgramadas(gaCacheHorarios.value(idHorario).Dia(dia.dayOfWeek()).value_or(DiaHorario()));
}
