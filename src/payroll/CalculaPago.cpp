#include "payroll/CalculaPago.h"

#include "payroll/ColumnasDePago.h"

// Where each figure is rounded decides the last cent of what people are paid. Do not regroup the arithmetic.

namespace {

Moneda Cociente(Moneda dividendo, Moneda divisor) {
    return divisor > Moneda() ? dividendo.Entre(divisor) : Moneda();
}

// The working time that a schedule foresees on each day.
class Jornadas {
public:
    struct Jornada {
        Hora tiempo;
        Moneda horas;
    };

    explicit Jornadas(const Semana& semana) {
        for (int dia = 1; dia <= 7; ++dia) {
            const Hora tiempo = HorasProgramadas(semana.Dia(dia).value_or(DiaHorario()));
            dias_[dia - 1] = {tiempo, HoraADecimal(tiempo)};
        }
    }
    const Jornada& Del(QDate dia) const { return dias_[dia.dayOfWeek() - 1]; }

private:
    std::array<Jornada, 7> dias_;
};

// The hours and days that a category's salary pays for.
struct PeriodoNormal {
    Moneda horas;
    int dias = 1;
};

// Always taken from the month in which the period ends.
PeriodoNormal PeriodoNormalDe(FormaPago forma, const Jornadas& jornadas, QDate fin) {
    const auto delMes = [&](int primero, int ultimo) {
        PeriodoNormal tramo{.dias = ultimo - primero + 1};
        for (int dia = primero; dia <= ultimo; ++dia) {
            tramo.horas += jornadas.Del(fin.addDays(dia - fin.day())).horas;
        }
        return tramo;
    };
    const int ultimo = fin.daysInMonth();
    switch (forma) {
        case FormaPago::kMensual: return delMes(1, ultimo);
        case FormaPago::kQuincenal: return fin.day() > 15 ? delMes(16, ultimo) : delMes(1, 15);
        case FormaPago::kSemanal: return {Cociente(delMes(1, 28).horas, Moneda(4)), 7};
        case FormaPago::kDiaria: {
            int laborables = 0;
            for (int dia = 1; dia <= ultimo; ++dia) laborables += delMes(dia, dia).horas > Moneda();
            return {Cociente(delMes(1, ultimo).horas, Moneda(laborables))};
        }
        case FormaPago::kPorHora: return {Moneda(1)};
        case FormaPago::kOtra: break;
    }
    return {};
}

// Decimal hours, added up day by day.
struct HorasDelPeriodo {
    Moneda programadas;
    Moneda checadas;
    Moneda ausente;  // on leave or without it
    Moneda deRetardo;
};

// False for leave of an unknown type, which is neither paid nor an absence.
bool AnotaAusencia(RenglonPago& pago, const Permiso* permiso, Moneda horas) {
    if (!permiso) {
        ++pago.faltas;
        return true;
    }
    const auto paga = [&](int& dias, Moneda& importe) {
        ++dias;
        importe += Moneda::Producto({permiso->porcentaje, pago.porHora, horas}, 100);
        return true;
    };
    switch (permiso->tipo) {
        case TipoPermiso::kVacaciones: return paga(pago.diasVacaciones, pago.porVacaciones);
        case TipoPermiso::kIncapacidad: return paga(pago.diasIncapacidad, pago.porIncapacidad);
        case TipoPermiso::kPermiso: return paga(pago.diasPermiso, pago.porPermisos);
        case TipoPermiso::kOtro: break;
    }
    return false;
}

// Returns the hours of lateness that count.
Moneda AnotaRetardo(RenglonPago& pago, const ReglasDePago& reglas, const ResultadoDia& dia, bool cumplio) {
    const int minutos = MinutosRetardo(dia.Laborable() ? dia.horario.horaEnt : Hora(), dia.entrada);
    const Tolerancia::Demora cuenta = reglas.tolerancia.Califica(minutos);
    if (cuenta == Tolerancia::Demora::kTolerada) return {};
    const bool esFalta = cuenta == Tolerancia::Demora::kFalta;
    if (cumplio && (esFalta ? reglas.perdonaFalta : reglas.perdonaRetardo)) return {};
    ++pago.retardos;
    pago.faltasPorRetardo += esFalta;
    return HoraADecimal(Hora::DeMinutos(minutos));
}

HorasDelPeriodo AnotaDias(RenglonPago& pago, const EmpleadoAPagar& empleado, const Jornadas& jornadas,
                          const Asistencia& asistencia, const PeriodoDePago& periodo) {
    HorasDelPeriodo horas;
    for (QDate dia = PrimerDiaAPagar(empleado.ultimoPago, periodo); dia <= periodo.fin;
         dia = dia.addDays(1)) {
        const ResultadoDia resultado = asistencia.Evalua(dia);
        const Hora trabajado = HorasTrabajadas(resultado);
        if (trabajado) ++pago.diasChecados;
        horas.checadas += HoraADecimal(trabajado);

        const auto& jornada = jornadas.Del(dia);
        if (!jornada.tiempo) continue;
        ++pago.diasProgramados;
        horas.programadas += jornada.horas;
        if (!trabajado && AnotaAusencia(pago, PermisoDelDia(empleado.permisos, dia), jornada.horas)) {
            horas.ausente += jornada.horas;
        } else {
            horas.deRetardo += AnotaRetardo(pago, empleado.reglas, resultado, trabajado >= jornada.tiempo);
        }
    }
    // A day of leave is paid to the ten-thousandth; what the period's leave comes to, to the cent.
    for (Moneda* importe : {&pago.porVacaciones, &pago.porIncapacidad, &pago.porPermisos}) {
        *importe = importe->EnCentavos();
    }
    return horas;
}

void PagaHoras(RenglonPago& pago, const ReglasDePago& reglas, const HorasDelPeriodo& horas) {
    const Moneda esperadas = horas.programadas - horas.ausente;
    const Moneda normales = std::min(horas.checadas, esperadas);
    const Moneda extras = horas.checadas - normales;
    const bool seConsideran = extras >= Moneda(reglas.extrasDesde);
    const Moneda exentas = seConsideran ? std::min(extras, Moneda(reglas.extrasExentas)) : Moneda();
    const Moneda gravables = seConsideran ? extras - exentas : Moneda();

    pago.horasProgramadas = DecimalAHora(horas.programadas);
    pago.horasEsperadas = DecimalAHora(esperadas);
    pago.horasChecadas = DecimalAHora(horas.checadas);
    pago.horasExtraExentas = DecimalAHora(exentas);
    pago.horasExtraGravables = DecimalAHora(gravables);
    pago.horasDeRetardo = DecimalAHora(horas.deRetardo);

    pago.extraExento = (pago.porHora * reglas.factorExento * exentas).EnCentavos();
    pago.extraGravable = (pago.porHora * reglas.factorGravable * gravables).EnCentavos();
    pago.porHorasChecadas = (pago.porHora * normales).EnCentavos();
}

void SacaElNeto(RenglonPago& pago, std::span<const CuotaAbierta> cuotas) {
    pago.brutoExento = pago.SumaDeExentos();
    pago.brutoGravado = pago.brutoExento + pago.extraGravable - pago.extraExento;
    if (pago.diasProgramados > 0) {
        pago.bonos = SumaCuotas(cuotas, TipoAD::kBono, {pago.brutoExento});
        pago.descuentos = SumaCuotas(cuotas, TipoAD::kDescuento, {pago.brutoExento});
    }
    pago.neto = std::max(Moneda(), pago.brutoExento + pago.extraGravable + pago.bonos - pago.descuentos);
}

}  // namespace

QDate PrimerDiaAPagar(QDate ultimoPago, const PeriodoDePago& periodo) {
    return ultimoPago.isValid() ? ultimoPago.addDays(1) : periodo.inicio;
}

RenglonPago CalculaPago(const EmpleadoAPagar& empleado, const Asistencia& asistencia,
                        const PeriodoDePago& periodo) {
    const ReglasDePago& reglas = empleado.reglas;
    const Jornadas jornadas(empleado.horario);
    const PeriodoNormal normal = PeriodoNormalDe(reglas.forma, jornadas, periodo.fin);
    RenglonPago pago{.idPersonal = empleado.idPersonal,
                     .ultimoPago = empleado.ultimoPago,
                     .cuotas = {empleado.cuotas.begin(), empleado.cuotas.end()},
                     .numero = empleado.numero,
                     .nombre = empleado.nombre,
                     .sueldoNominal = reglas.sueldo,
                     .porHora = reglas.automatico ? Cociente(reglas.sueldo, normal.horas) : reglas.porHora,
                     .tipoDeCalculo = reglas.automatico ? QStringLiteral("Auto") : QStringLiteral("Fijo")};

    PagaHoras(pago, reglas, AnotaDias(pago, empleado, jornadas, asistencia, periodo));
    const int dias = pago.diasProgramados > 0 ? pago.diasProgramados : normal.dias;
    pago.porDia = reglas.automatico ? Cociente(reglas.sueldo, Moneda(dias)) : reglas.porDia;
    SacaElNeto(pago, empleado.cuotas);
    return RedondeaAColumnas(std::move(pago));
}
