/*
 * Turns a calculated payroll into grid rows, exports those rows as CSV and shows such a CSV in a
 * grid again. Both ways build their cells with Celda and put the totals in the last row, which is
 * the one set apart. The export fills a bare model through LlenaRejillaDePago, so it starts from
 * the same cell texts as the screen.
 */
#include "payroll/RejillaDePago.h"

#include "controls/ExportaRejilla.h"
#include "core/Fallo.h"
#include "payroll/ColumnasDePago.h"

using namespace platform;

namespace {

GridCell Celda(QString texto, bool deTotales) {
    return {
        .text = std::move(texto), .background = deTotales ? QColor(0xFFFFD9) : QColor(), .bold = deTotales};
}

// The headers and the rows, without the title lines or the empty field that ends each.
std::vector<QStringList> LineasDeRejilla(const QByteArray& csv) {
    constexpr int kCamposMinimos = 12;
    std::vector<QStringList> lineas = LeeCSV(csv);
    // A whole row ends in an empty field, so it has more than kColumnasDePago fields. A last line
    // with fewer and no line break was cut off. This is tested before the short lines are erased,
    // or the stump would vanish unnoticed.
    const bool cortado = !lineas.empty() && !csv.endsWith('\n') && lineas.back().size() <= kColumnasDePago;
    std::erase_if(lineas, [](const QStringList& campos) { return campos.size() < kCamposMinimos; });
    if (cortado || lineas.empty()) throw Fallo("El archivo está dañado o no es de un corte.");
    for (QStringList& campos : lineas) campos.removeLast();
    return lineas;
}

}  // namespace

Grid* NuevaRejillaDePago() {
    auto* rejilla = new Grid("sprRep", ColumnasDePago());
    rejilla->wrapHeaders(3);
    return rejilla;
}

void LlenaRejillaDePago(GridModel& rejilla, const Nomina& nomina) {
    const int empleados = static_cast<int>(nomina.renglones.size());
    rejilla.setRows(empleados + 1, [&nomina, empleados](int renglon, int columna) {
        const bool deTotales = renglon == empleados;
        return Celda(CeldaDePago(deTotales ? nomina.totales : nomina.renglones[renglon], columna), deTotales);
    });
}

void AjustaRejillaDePago(Grid& rejilla) {
    constexpr int kColumnaDeNombre = 1;
    const auto largo = [&](int renglon) { return rejilla.text(renglon, kColumnaDeNombre).size(); };
    const int totales = rejilla.rowCount() - 1;
    // The search starts at the totals, and a name must be strictly longer to replace them.
    int masLargo = totales;
    for (int renglon = 0; renglon < totales; ++renglon) {
        if (largo(renglon) > largo(masLargo)) masLargo = renglon;
    }
    rejilla.widenToFit(masLargo);
    rejilla.widenToFit(totales);
}

ArchivoCSV CSVDePago(const Nomina& nomina, const QString& subtitulo) {
    GridModel rejilla;
    rejilla.setColumns(ColumnasDePago());
    LlenaRejillaDePago(rejilla, nomina);
    ArchivoCSV archivo = EncabezadoCSV("REPORTE DE SUELDOS A PAGAR.", subtitulo);
    AgregaRejilla(archivo, rejilla, Celdas::kSinFormato);
    return archivo;
}

void MuestraCSVDePago(Grid& rejilla, const QByteArray& csv) {
    std::vector<QStringList> lineas = LineasDeRejilla(csv);
    for (int columna = 0; columna < kColumnasDePago; ++columna) {
        rejilla.setHeader(columna, lineas.front().value(columna));
    }
    lineas.erase(lineas.begin());
    // A file with headers alone gets one blank row, which keeps the index of the totals at 0
    // instead of -1.
    if (lineas.empty()) lineas.emplace_back();

    // Taken before the capture below moves lineas away.
    const int totales = static_cast<int>(lineas.size()) - 1;
    rejilla.cells().setRows(totales + 1, [lineas = std::move(lineas), totales](int renglon, int columna) {
        return Celda(CeldaDePago(lineas[renglon].value(columna), columna), renglon == totales);
    });
    AjustaRejillaDePago(rejilla);
}
