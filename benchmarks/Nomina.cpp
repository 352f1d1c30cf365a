/*
 * Measures calculating the payroll, writing its receipts and closing the period. PagaUnMes
 * compares the calculation with reading the month, while the other three go through Escala, which
 * sets 10,000 employees against 1,000. DejaPorPagar returns the company to an unpaid state, once
 * for PagaUnMes and before each turn in Escala.
 */
#include <malloc.h>

#include <numeric>

#include "Empresa.h"
#include "Medida.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "payroll/Cierre.h"

namespace {

constexpr Empresa kMil{1'000, 31};
constexpr Empresa kDiezMil{10'000, 31};
const PeriodoDePago kElMes{kInicioDelMes, kFinDelMes, FormaPago::kMensual};

Nomina PagaATodos(Empresa empresa) {
    // Counts on idPersonal running from 1 without gaps, as in a freshly generated company.
    std::vector<int> idsPersonal(empresa.empleados);
    std::iota(idsPersonal.begin(), idsPersonal.end(), 1);
    return CalculaNomina(kElMes, idsPersonal);
}

// Unpaid, with a bonus and a loan for everyone and two days of vacation for one in five.
void DejaPorPagar(Empresa empresa) {
    // Comes first because the folder and the database changed below are those of the company in
    // use.
    UsaEmpresa(empresa);
    QDir(Ruta(kCarpetaRecibos)).removeRecursively();
    clsBDD bdd(gsConexion);
    for (const QString tabla : {"ABONODESC", "PERSONAL", "DETABONODESC"}) {
        // These names carry the period's key, so tables left by an earlier turn would clash with
        // those of the next.
        bdd.Escribe("DROP TABLE IF EXISTS R" + tabla + kElMes.ClaveCorte());
    }
    bdd.Escribe("UPDATE PERSONAL SET dUltPago = NULL WHERE dUltPago IS NOT NULL");
    // A row here means that the company was set up in an earlier turn; going on would add the
    // bonus, the loan and the vacations again.
    if (bdd.LeePrimera("SELECT 1 FROM ABONODESC")) return;
    bdd.Escribe("INSERT INTO ABONODESC VALUES ('PUN', 'Puntualidad', 'AP'), ('PRE', 'Préstamo', 'DE')");
    // The loan of 25000 is to be paid in 100 parts of 250, so it is still open when the month is
    // paid.
    bdd.Escribe(
        "INSERT INTO DETABONODESC(cCveAD, idPersonal, rTotalDescuento, rAdescontar, rNumPagos, rPagoActual, "
        "rDescontado, rPorDescontar) SELECT 'PUN', idPersonal, 5, 0, 100, 0, 0, 0 FROM PERSONAL UNION ALL "
        "SELECT 'PRE', idPersonal, 25000, 250, 100, 0, 0, 25000 FROM PERSONAL");
    // December 24 and 25 of 2015 are a Thursday and a Friday, so both fall on working days.
    bdd.Escribe(
        "INSERT INTO FALTOPOR(cTipoFalta, rPorcSueldo, dInicio, dFin, idPersonal) "
        "SELECT 'V', 100, '2015-12-24', '2015-12-25', idPersonal FROM PERSONAL WHERE idPersonal % 5 = 0");
}

void PagaUnMes(benchmark::State& estado) {
    DejaPorPagar(kEmpresaGrande);
    Compara(
        estado, 3, [] { PagaATodos(kEmpresaGrande); }, LeeElMes);
}
MEDIDA(PagaUnMes, 15);

// Ten times the employees should take about ten times as long. `prepara` returns the work to be timed.
void Escala(benchmark::State& estado, const std::function<std::function<void()>(Empresa)>& prepara) {
    // Makes the untimed part of a turn: it switches company, resets it and prepares the work.
    // Holding `prepara` by reference is enough, since the turns end before Escala returns.
    const auto con = [&](Empresa empresa) {
        return [&prepara, empresa] {
            DejaPorPagar(empresa);
            auto trabajo = prepara(empresa);
            // Otherwise only the small company would find its memory already mapped by the turn before.
            malloc_trim(0);
            return trabajo;
        };
    };
    // The large company is the work and the small one the reference. A bound of 12 leaves a fifth
    // above strictly proportional growth.
    ComparaTrasPreparar(estado, 12, con(kDiezMil), con(kMil));
    // A high-water mark of the whole process, so earlier benchmarks in the same run count too.
    estado.counters["peak_MB"] = MegasMaximos();
}

void PagaADiezMil(benchmark::State& estado) {
    Escala(estado, [](Empresa empresa) { return [empresa] { PagaATodos(empresa); }; });
}
MEDIDA(PagaADiezMil, 9);

void RecibosDeDiezMil(benchmark::State& estado) {
    Escala(estado, [](Empresa empresa) {
        // The capture calculates the payroll when the function is made, so only the receipts are
        // timed.
        return [nomina = PagaATodos(empresa)] { GeneraRecibos(nomina, {kInicioDelMes, kFinDelMes, 3}); };
    });
}
MEDIDA(RecibosDeDiezMil, 9);

void CierreDeDiezMil(benchmark::State& estado) {
    Escala(estado, [](Empresa empresa) {
        // Both the payroll and its receipts are ready before the clock starts, which leaves only
        // the closing to be timed.
        const Nomina nomina = PagaATodos(empresa);
        return [nomina, recibos = GeneraRecibos(nomina, {kInicioDelMes, kFinDelMes, 3})] {
            CierraPeriodo(nomina, recibos);
        };
    });
}
MEDIDA(CierreDeDiezMil, 9);

}  // namespace
