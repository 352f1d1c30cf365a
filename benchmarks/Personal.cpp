/*
 * Times refreshing and painting the list of 10,000 employees against reading the whole PERSONAL
 * table, with a bound of 3.
 */
#include "Empresa.h"
#include "Medida.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "personnel/frmPersonal.h"

namespace {

void RefrescaElPersonal(benchmark::State& estado) {
    // Zero days gives employees without registrations.
    UsaEmpresa({.empleados = 10'000, .dias = 0});
    frmPersonal lista;
    lista.show();
    const auto refresca = [&] {
        // Grabbing the widget forces it to paint within the timed turn.
        lista.muestrapersonal();
        benchmark::DoNotOptimize(lista.grab());
    };
    const auto lee = [] {
        clsBDD(gsConexion).Recorre("SELECT * FROM PERSONAL", {}, [](const Fila& fila) {
            benchmark::DoNotOptimize(fila);
        });
    };
    Compara(estado, 3, refresca, lee);
}
MEDIDA(RefrescaElPersonal, 15);

}  // namespace
