#include "core/ClaseRegistro.h"

#include <climits>

namespace {
// In the order of the enumeration.
const QStringList kCodigos{"E", "SC", "EC", "S", "D", "?"};
}  // namespace

QString Codigo(ClaseRegistro clase) {
    return kCodigos[static_cast<int>(clase)];
}

std::optional<ClaseRegistro> ClaseDeCodigo(const QString& codigo) {
    const qsizetype posicion = kCodigos.indexOf(codigo);
    if (posicion < 0) return std::nullopt;
    return static_cast<ClaseRegistro>(posicion);
}

ClaseRegistro ClasificaRegistro(std::span<const DiaHorario> horario, int diaDeLaSemana, Hora hora) {
    ClaseRegistro clase = ClaseRegistro::SinHorario;
    int mejor = INT_MAX;
    const auto compite = [&](ClaseRegistro candidata, Hora programada) {
        const int distancia = std::abs(hora.EnMinutos() - programada.EnMinutos());
        if (distancia >= mejor) return;
        mejor = distancia;
        clase = candidata;
    };
    for (const DiaHorario& dia : horario) {
        const std::array dias{dia.diaEnt, dia.diaSalCom, dia.diaEntCom, dia.diaSal};
        if (!dia.activo || std::ranges::count(dias, diaDeLaSemana) == 0) continue;
        compite(ClaseRegistro::Entrada, dia.horaEnt);
        if (dia.horaSalCom && dia.diaSalCom == dia.diaEnt)
            compite(ClaseRegistro::SalidaComida, dia.horaSalCom);
        if (dia.horaEntCom && dia.diaEntCom == dia.diaEnt)
            compite(ClaseRegistro::EntradaComida, dia.horaEntCom);
        if (dia.diaSal == dia.diaEnt) compite(ClaseRegistro::Salida, dia.horaSal);
    }
    return clase;
}
