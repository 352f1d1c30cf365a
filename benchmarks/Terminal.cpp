#include <QApplication>
#include <QImage>

#include "Empresa.h"
#include "Medida.h"
#include "core/Arranque.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/clsBDD.h"
#include "terminal/frmRiduzevi.h"

namespace {

// About 10,000 registrations.
constexpr Empresa kEmpresaNueva{kEmpresaGrande.empleados, 3};

// After the month that the other benchmarks read. Late enough for the pop-up.
const QDateTime kMomento(kFinDelMes.addDays(5), QTime(8, 20));

QString SiguienteCredencial() {
    static int turno = 0;
    return 'G' + QString::number(++turno * 37 % kEmpresaGrande.empleados + 1);
}

// Returns a registration in that company, whichever is in use by then.
std::function<void()> RegistroEn(Empresa empresa) {
    UsaEmpresa(empresa);
    FijaReloj(kMomento);
    return [carpeta = CarpetaPrograma().toUtf8(), tolerancias = LeeTolerancias()] {
        qputenv("RAZOZU_DIR", carpeta);
        benchmark::DoNotOptimize(RegistraEnTerminal(SiguienteCredencial(), tolerancias).value());
    };
}

void RegistraConTresMillones(benchmark::State& estado) {
    Compara(estado, 1.5, RegistroEn(kEmpresaGrande), RegistroEn(kEmpresaNueva));
}
MEDIDA(RegistraConTresMillones, 500);

// On a disk that syncs for free, the bound is 2 ms instead.
void RegistraFrenteAUnInsert(benchmark::State& estado) {
    const auto registra = RegistroEn(kEmpresaGrande);
    clsBDD bdd(gsConexion);
    Compara(estado, 5, registra, [&] {
        bdd.Inserta("REGISTRO", {{"cNumEmp", "1"}, {"dReg", kMomento.date()}, {"iHora", HoraDe(kMomento)}});
    });
}
MEDIDA(RegistraFrenteAUnInsert, 500);

// Run it alone for idle_mb, which counts what earlier benchmarks left behind.
void MemoriaDelTerminal(benchmark::State& estado) {
    UsaEmpresa(kEmpresaNueva);
    FijaReloj(kMomento);
    EligeLineasDelTerminal(15'360);
    giPuertoWeb = 0;
    QImage foto(300, 400, QImage::Format_RGB32);
    foto.fill(Qt::gray);
    for (int numero = 1; numero <= kEmpresaNueva.empleados; numero += 2) {
        foto.save(Ruta(kCarpetaFotos) + QString("/%1.jpg").arg(numero));
    }
    frmRiduzevi terminal;
    terminal.show();
    const auto registra = [&] {
        terminal.ChecaEntrada(SiguienteCredencial());
        QApplication::processEvents();
    };
    // Until the caches of fonts and of the database are full.
    for (int i = 0; i < 10'000; ++i) registra();
    const double inicial = MegasEnUso();
    for (auto _ : estado) registra();
    estado.counters["idle_mb"] = inicial;
    estado.counters["bound_mb"] = 200;
    estado.counters["growth_mb"] = MegasEnUso() - inicial;
}
BENCHMARK(MemoriaDelTerminal)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
