#include "core/EvaluaDia.h"

#include <QVarLengthArray>

namespace {

constexpr Hora kMedianoche(2400);

// An exit this much beyond the shift's length belongs to another night.
constexpr int kMinutosDeMasImposibles = 12 * 60;

enum class Descarta { Anteriores, Posteriores };

// The registrations of a day that no scheduled time has taken or ruled out yet.
class Libres {
public:
    explicit Libres(Checadas checadas) {
        // Registering twice in the same minute counts once.
        std::ranges::unique_copy(checadas, std::back_inserter(horas_));
        fin_ = horas_.size();
    }

    // Takes the nearest one, the earlier on a tie, and rules out those on one side of it. 0 when none is
    // left.
    Hora BuscaRegistro(Hora programada, Descarta descarta) {
        if (inicio_ == fin_) return {};
        const auto distancia = [&](Hora hora) { return std::abs(hora.EnMinutos() - programada.EnMinutos()); };
        const auto elegida =
            std::ranges::min_element(horas_.begin() + inicio_, horas_.begin() + fin_, {}, distancia);
        if (descarta == Descarta::Anteriores) {
            inicio_ = elegida - horas_.begin() + 1;
        } else {
            fin_ = elegida - horas_.begin();
        }
        return *elegida;
    }

private:
    QVarLengthArray<Hora, 8> horas_;
    qsizetype inicio_ = 0;
    qsizetype fin_ = 0;
};

Hora ComidaProgramada(const DiaHorario& horario, int dia, Hora hora) {
    if (hora) return dia == horario.diaEnt ? hora : hora.DelDiaSiguiente();
    // 0 is midnight, rather than no time, when a lunch begins or ends just as the next day starts.
    const bool hayComida = horario.horaSalCom || horario.horaEntCom;
    return hayComida && dia == horario.diaEnt % 7 + 1 ? kMedianoche : Hora();
}

}  // namespace

QString ResultadoDia::Texto() const {
    QStringList campos{QString(Laborable() ? "L" : "D") + (SinChecadas() ? "F" : "")};
    for (const Hora hora : {entrada, salidaComida, entradaComida, salida, horario.horaEnt, horario.horaSalCom,
                            horario.horaEntCom, horario.horaSal}) {
        campos << QString::number(hora.HHMM());
    }
    return campos.join(',');
}

ResultadoDia EvaluaDia(const DiaHorario& horario, Checadas hoy, Checadas manana) {
    Libres deHoy(hoy);
    Libres deManana(manana);
    const auto busca = [&](int dia, Hora programada, Descarta descarta) {
        if (dia == horario.diaEnt) return deHoy.BuscaRegistro(programada, descarta);
        const Hora hallada = deManana.BuscaRegistro(programada, descarta);
        return hallada ? hallada.DelDiaSiguiente() : hallada;
    };

    // Entry and exit go first, so that lunch is looked for only between them.
    ResultadoDia dia{.horario = horario};
    dia.entrada = busca(horario.diaEnt, horario.horaEnt, Descarta::Anteriores);
    dia.salida = busca(horario.diaSal, horario.horaSal, Descarta::Posteriores);
    dia.salidaComida = busca(horario.diaSalCom, horario.horaSalCom, Descarta::Anteriores);
    dia.entradaComida = busca(horario.diaEntCom, horario.horaEntCom, Descarta::Posteriores);

    // Someone who skips a night leaves the exit of the night before and the entry of the night after.
    if (horario.diaSal != horario.diaEnt && dia.entrada && dia.salida) {
        const int lapso = dia.salida.EnMinutos() - dia.entrada.EnMinutos();
        const int previsto = horario.horaSal.DelDiaSiguiente().EnMinutos() - horario.horaEnt.EnMinutos();
        if (lapso - previsto >= kMinutosDeMasImposibles) dia.salida = {};
    }
    return dia;
}

Hora SalidaComidaProgramada(const DiaHorario& horario) {
    return ComidaProgramada(horario, horario.diaSalCom, horario.horaSalCom);
}

Hora EntradaComidaProgramada(const DiaHorario& horario) {
    return ComidaProgramada(horario, horario.diaEntCom, horario.horaEntCom);
}

Hora HorasProgramadas(const DiaHorario& horario) {
    if (!horario.activo) return {};
    const Hora comida = DiferenciaHoras(horario.horaSalCom, horario.horaEntCom);
    if (horario.diaSal == horario.diaEnt) {
        const Hora turno = DiferenciaHoras(horario.horaEnt, horario.horaSal);
        return horario.horaSalCom ? RestaHoras(turno, comida) : turno;
    }

    const Hora turno = SumaHoras(DiferenciaHoras(horario.horaEnt, kMedianoche), horario.horaSal);
    if (!horario.horaSalCom && !horario.horaEntCom) return turno;
    if (horario.diaSalCom != horario.diaEnt) return RestaHoras(turno, comida);
    const Hora regreso =
        horario.diaEntCom == horario.diaEnt ? horario.horaEntCom : horario.horaEntCom.DelDiaSiguiente();
    return RestaHoras(SumaHoras(turno, horario.horaSalCom), regreso);
}

Hora HorasTrabajadas(const ResultadoDia& dia) {
    if (!dia.entrada || !dia.salida) return {};
    Hora sale = dia.salidaComida ? dia.salidaComida : SalidaComidaProgramada(dia.horario);
    Hora vuelve = dia.entradaComida ? dia.entradaComida : EntradaComidaProgramada(dia.horario);
    // A lone lunch registration made after the scheduled return was the return.
    if (sale > vuelve) vuelve = std::exchange(sale, SalidaComidaProgramada(dia.horario));

    const Hora presente = DiferenciaHoras(dia.entrada, dia.salida);
    return sale ? RestaHoras(presente, DiferenciaHoras(sale, vuelve)) : presente;
}

int MinutosRetardo(Hora programada, Hora llegada) {
    return std::max(0, llegada.EnMinutos() - programada.EnMinutos());
}
