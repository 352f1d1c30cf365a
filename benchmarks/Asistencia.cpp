/*
 * Times working out the attendance of every employee on each day of the month against just reading
 * that month's registrations, with a bound of 2.
 */
#include "Empresa.h"
#include "Medida.h"
#include "core/Asistencias.h"
#include "core/Globales.h"
#include "core/clsBDD.h"

namespace {

void EvaluaUnMes(benchmark::State& estado) {
    UsaEmpresa(kEmpresaGrande);
    const auto evalua = [] {
        clsBDD bdd(gsConexion);
        // Built inside the timed function, so opening the connection and loading the month count
        // in each turn.
        const Asistencias asistencias(bdd, kInicioDelMes, kFinDelMes);
        for (int numero = 1; numero <= kEmpresaGrande.empleados; ++numero) {
            const Asistencia& asistencia = asistencias.De(QString::number(numero));
            for (QDate dia = kInicioDelMes; dia <= kFinDelMes; dia = dia.addDays(1)) {
                benchmark::DoNotOptimize(HorasTrabajadas(asistencia.Evalua(dia)));
            }
        }
    };
    Compara(estado, 2, evalua, LeeElMes);
}
MEDIDA(EvaluaUnMes, 15);

}  // namespace
