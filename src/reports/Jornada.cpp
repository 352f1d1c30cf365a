#include "reports/Jornada.h"

namespace {

// Both times carry their day, so a stretch that would end before it begins was not worked at all.
Hora Tramo(Hora desde, Hora hasta) {
    return RestaHoras(hasta, desde);
}

}  // namespace

std::optional<Jornada> CalculaJornada(const ResultadoDia& dia) {
    if (!dia.entrada || !dia.salida) return std::nullopt;
    const Hora presente = Tramo(dia.entrada, dia.salida);
    Jornada jornada{presente, dia.salidaComida, dia.entradaComida};
    auto& [laborado, sale, vuelve] = jornada;

    if (TieneComida(dia.horario)) {
        const Hora debeSalir = SalidaComidaProgramada(dia.horario);
        const Hora debeVolver = EntradaComidaProgramada(dia.horario);
        if (!sale && !vuelve) {
            laborado = RestaHoras(laborado, DiferenciaHoras(debeSalir, debeVolver));
            return jornada;
        }
        if (!sale) sale = debeSalir;
        if (!vuelve) vuelve = debeVolver;
    }
    if (sale && vuelve) laborado = SumaHoras(Tramo(dia.entrada, sale), Tramo(vuelve, dia.salida));
    // A lunch that ends before it begins makes the two stretches overlap. Such a day shows what is paid.
    if (laborado > presente) laborado = HorasTrabajadas(dia);
    return jornada;
}

bool TieneComida(const DiaHorario& horario) {
    return SalidaComidaProgramada(horario) && EntradaComidaProgramada(horario);
}

Hora HoraDelReloj(Hora hora) {
    return hora > Hora(2400) ? Hora(hora.HHMM() - 2400) : hora;
}
