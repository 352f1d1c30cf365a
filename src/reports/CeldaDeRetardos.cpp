/*
 * Turns one day's result into the text and colours of a grid cell. SinNota picks the form: an
 * absence on a workday without registrations, an empty cell on another day without them, and
 * otherwise the times and the worked hours, with the codes after them on a workday or a rest day
 * text before them. CeldaDeRetardos then adds the mark of a note to whichever cell came out.
 */
#include "reports/CeldaDeRetardos.h"

#include "reports/Jornada.h"

using platform::GridCell;

namespace {

const QString kSalto = "\r\n";

GridCell Ausencia(std::optional<TipoPermiso> permiso) {
    if (!permiso) return {"FALTÓ\r\n", QColor(255, 255, 0), QColor(255, 0, 0)};
    switch (*permiso) {
        case TipoPermiso::kVacaciones: return {"VACA-\r\nCIONES\r\n", Qt::black, QColor(128, 255, 128)};
        case TipoPermiso::kIncapacidad: return {"INCAPA-\r\nCIDAD\r\n", Qt::black, QColor(255, 255, 128)};
        case TipoPermiso::kPermiso: return {"PERMISO\r\n", Qt::black, QColor(128, 128, 255)};
        case TipoPermiso::kOtro: break;
    }
    // Leave of the remaining type ends here, with the cell's default colours.
    return {"?\r\n"};
}

QString EnDescanso(const ResultadoDia& dia) {
    return dia.Texto().contains("0,0,0,0,") ? "No le tocaba\r\n" : "No Laboró\r\n";
}

QString Checada(Hora hora) {
    return hora ? FormatoHora(HoraDelReloj(hora)) : "  :? ";
}

// With all four registrations, both lunch times appear even if the schedule has no lunch.
// Otherwise a lunch time appears only if it is scheduled, and shows as "  :? " if it was not
// registered. Entry 08:00 and exit 17:00 without a scheduled lunch give "08:00-17:00".
QString LineasDeChecadas(const ResultadoDia& dia) {
    const bool completo = dia.entrada && dia.salidaComida && dia.entradaComida && dia.salida;
    QString texto = Checada(dia.entrada) + '-';
    if (completo || SalidaComidaProgramada(dia.horario)) texto += Checada(dia.salidaComida) + kSalto;
    if (completo || EntradaComidaProgramada(dia.horario)) texto += Checada(dia.entradaComida) + '-';
    return texto + Checada(dia.salida) + kSalto;
}

QString LineaDeLaborado(const ResultadoDia& dia) {
    const std::optional<Jornada> jornada = CalculaJornada(dia);
    // CalculaJornada gives nothing without both entry and exit, hence the question mark.
    return "LAB: " + (jornada ? FormatoHora(jornada->laborado) : "?") + kSalto;
}

// "RE: 00:20" and the like, where `momento` is the second letter; empty within the tolerance.
QString Codigo(char momento, int demora, Tolerancia tolerancia) {
    const Tolerancia::Demora cuenta = tolerancia.Califica(demora);
    if (cuenta == Tolerancia::Demora::kTolerada) return {};
    return QString(cuenta == Tolerancia::Demora::kFalta ? 'F' : 'R') + momento + ": " +
           FormatoHora(Hora::DeMinutos(demora));
}

int DemoraEnLaComida(const ResultadoDia& dia) {
    if (!TieneComida(dia.horario) || !dia.salidaComida || !dia.entradaComida) return 0;
    // Compares the length of the lunch and not its clock times: scheduled from 14:00 to 15:00 and
    // taken from 14:30 to 15:30, both sides are one hour.
    return MinutosRetardo(DiferenciaHoras(dia.horario.horaSalCom, dia.horario.horaEntCom),
                          DiferenciaHoras(dia.salidaComida, dia.entradaComida));
}

QString Codigos(const ResultadoDia& dia, Tolerancia tolerancia) {
    QString entrada = Codigo('E', MinutosRetardo(dia.horario.horaEnt, dia.entrada), tolerancia);
    // Only the entry code brings its own line break. The lunch code is last, and the mark of a
    // note starts with a break.
    if (!entrada.isEmpty()) entrada += kSalto;
    return entrada + Codigo('C', DemoraEnLaComida(dia), tolerancia);
}

GridCell SinNota(const DiaReportado& reportado, Tolerancia tolerancia) {
    const ResultadoDia& dia = reportado.resultado;
    if (dia.SinChecadas()) return dia.Laborable() ? Ausencia(reportado.permiso) : GridCell();
    const QString lineas = LineasDeChecadas(dia) + LineaDeLaborado(dia);
    return {dia.Laborable() ? lineas + Codigos(dia, tolerancia) : EnDescanso(dia) + lineas};
}

}  // namespace

GridCell CeldaDeRetardos(const DiaReportado& dia, Tolerancia tolerancia) {
    GridCell celda = SinNota(dia, tolerancia);
    if (dia.conNota) {
        celda.text += "\r\n* NOTA";
        // The text keeps its colour, so an absence with a note still reads in yellow.
        celda.background = QColor(255, 224, 192);
    }
    return celda;
}
