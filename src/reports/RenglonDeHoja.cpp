/*
 * Turns the punches of one day into the cells of the attendance sheet. CalculaJornada decides the
 * shape of the row: with a workday the meal times, the hours worked and the differences from the
 * schedule come from it, and without one the raw punches are shown.
 */
#include "reports/RenglonDeHoja.h"

#include "reports/Jornada.h"
#include "reports/NombreDelPermiso.h"

namespace {

// Leave comes first and hides any punches of that day.
QString Laboro(const DiaReportado& dia, const std::optional<Jornada>& jornada) {
    if (dia.permiso) return NombreDelPermiso(*dia.permiso).toUpper();
    QString texto;
    if (jornada) {
        texto = FormatoHora(jornada->laborado);
    } else if (!dia.resultado.SinChecadas()) {
        // There are punches, but no workday could be worked out from them.
        texto = "?";
    } else if (dia.resultado.Laborable()) {
        // No punches on a working day. On a day off the text stays empty.
        texto = "FALTÓ";
    }
    return dia.conNota ? texto + " *" : texto;
}

}  // namespace

RenglonDeHoja CalculaRenglonDeHoja(const DiaReportado& dia) {
    const ResultadoDia& checadas = dia.resultado;
    const std::optional<Jornada> jornada = CalculaJornada(checadas);
    RenglonDeHoja renglon{
        .entrada = checadas.entrada,
        .salidaComida = HoraDelReloj(jornada ? jornada->salidaComida : checadas.salidaComida),
        .entradaComida = HoraDelReloj(jornada ? jornada->entradaComida : checadas.entradaComida),
        .salida = HoraDelReloj(checadas.salida),
        .salioAlOtroDia = HoraDelReloj(checadas.salida) != checadas.salida,
        .laboro = Laboro(dia, jornada)};
    if (jornada) {
        // Arriving at 9:10 for a 9:00 start gives 0:10. Without a workday this field keeps its
        // default.
        renglon.retardo = RestaHoras(renglon.entrada, checadas.horario.horaEnt);
        renglon.salidaAnticipada = RestaHoras(checadas.horario.horaSal, renglon.salida);
    }
    return renglon;
}
