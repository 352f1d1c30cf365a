/*
 * Measures filling the report grids, working out their cells, paging through them and writing the
 * attendance sheet, on the large company throughout. The forms are driven through their widgets,
 * found by object name. Paging has no reference and is timed by the library itself; the rest is
 * compared with LeeElMes under kLimite.
 */
#include <QScrollBar>

#include "Empresa.h"
#include "Medida.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "reports/HojaDeAsistencias.h"
#include "reports/TablaDeRetardos.h"
#include "reports/frmRepRegistro.h"
#include "reports/frmRepRetardos.h"

namespace {

constexpr double kLimite = 4;

// A form measured here needs widgets with these names and types, as findChild answers null for
// others. Only the start date is set; the end stays as the form has it.
void Busca(QWidget& forma) {
    forma.findChild<QDateEdit*>("dteInicio")->setDate(kInicioDelMes);
    forma.findChild<QPushButton*>("cmdBuscar")->click();
    // Paints at once, without waiting for the event loop, so the painting is part of the turn.
    forma.grab();
}

// From the click to the painted grid.
template <class Reporte>
void LlenaLaRejilla(benchmark::State& estado) {
    UsaEmpresa(kEmpresaGrande);
    Reporte forma;
    // The same form serves every turn, so from the second on a click replaces rows that are
    // already there.
    Compara(
        estado, kLimite, [&] { Busca(forma); }, LeeElMes);
    estado.counters["rows"] = forma.template findChild<QTableView*>("grdDatos")->model()->rowCount();
    estado.counters["peak_MB"] = MegasMaximos();
}
MEDIDA(LlenaLaRejilla<frmRepRetardos>, 15);
MEDIDA(LlenaLaRejilla<frmRepRegistro>, 15);

// The grid works a cell out only when it is shown; exporting or printing it works out every one.
void EvaluaCadaCelda(benchmark::State& estado) {
    UsaEmpresa(kEmpresaGrande);
    const auto evalua = [] {
        // Built anew in each turn, so loading the data is timed along with the cells.
        const TablaDeRetardos tabla({}, RangoDeDias{kInicioDelMes, kFinDelMes});
        const int columnas = static_cast<int>(tabla.Columnas().size());
        for (int renglon = 0; renglon < tabla.Renglones(); ++renglon) {
            for (int columna = 0; columna < columnas; ++columna) {
                benchmark::DoNotOptimize(tabla.Celda(renglon, columna));
            }
        }
    };
    Compara(estado, kLimite, evalua, LeeElMes);
    estado.counters["peak_MB"] = MegasMaximos();
}
MEDIDA(EvaluaCadaCelda, 15);

// The time is that of painting one screenful of rows not seen before.
template <class Reporte>
void DesplazaLaRejilla(benchmark::State& estado) {
    UsaEmpresa(kEmpresaGrande);
    Reporte forma;
    forma.resize(1920, 1000);
    Busca(forma);
    auto* rejilla = forma.template findChild<QTableView*>("grdDatos");
    // Each turn goes one page further down. The report needs more than 50 pages of rows, or the
    // bar would stop at the end and the same rows would be painted again.
    for (auto _ : estado) {
        rejilla->verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
        rejilla->grab();
    }
}
BENCHMARK(DesplazaLaRejilla<frmRepRetardos>)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(DesplazaLaRejilla<frmRepRegistro>)->Iterations(50)->Unit(benchmark::kMillisecond);

void EscribeLaHojaDeAsistencias(benchmark::State& estado) {
    UsaEmpresa(kEmpresaGrande);
    clsBDD bdd(gsConexion);
    // Read once, outside the timed function, so only building and saving the sheet are measured.
    const Plantilla todos = LeePlantilla(bdd);
    const auto escribe = [&] {
        HojaDeAsistencias(todos, {kInicioDelMes, kFinDelMes}).Guarda(Ruta("RepAsist.htm"));
    };
    Compara(estado, kLimite, escribe, LeeElMes);
    estado.counters["peak_MB"] = MegasMaximos();
}
MEDIDA(EscribeLaHojaDeAsistencias, 15);

}  // namespace
