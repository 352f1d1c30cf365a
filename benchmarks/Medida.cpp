/*
 * Times work beside a reference and reads the memory of the process from Linux's /proc. Compara
 * wraps both functions in preparations that do nothing and leaves the rest to ComparaTrasPreparar,
 * which alternates the two and publishes their medians as counters.
 */
#include "Medida.h"

#include <QElapsedTimer>

#include "platform/files/Files.h"

namespace {

double Segundos(const std::function<void()>& trabajo) {
    QElapsedTimer reloj;
    reloj.start();
    trabajo();
    return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

// Sorts its own copy. Nine times give the fifth; an even count gives the upper of the middle two.
// There must be at least one.
double Mediana(std::vector<double> tiempos) {
    std::ranges::sort(tiempos);
    return tiempos[tiempos.size() / 2];
}

// Takes what lies between the field's name and "kB": "VmRSS: 20480 kB" gives 20.
double Megas(const QString& campo) {
    const QString estado = platform::readFile("/proc/self/status");
    return estado.section(campo, 1).section("kB", 0, 0).toDouble() / 1024;
}

}  // namespace

void Compara(benchmark::State& estado, double limite, const std::function<void()>& trabajo,
             const std::function<void()>& referencia) {
    ComparaTrasPreparar(
        estado, limite, [&] { return trabajo; }, [&] { return referencia; });
}

void ComparaTrasPreparar(benchmark::State& estado, double limite, const Preparacion& trabajo,
                         const Preparacion& referencia) {
    std::vector<double> propios;
    std::vector<double> ajenos;
    for (auto _ : estado) {
        // The preparation runs as the argument is evaluated, before the clock starts.
        ajenos.push_back(Segundos(referencia()));
        propios.push_back(Segundos(trabajo()));
        estado.SetIterationTime(propios.back());
    }
    estado.counters["ratio"] = Mediana(propios) / Mediana(ajenos);
    estado.counters["bound"] = limite;
    estado.counters["reference_ms"] = Mediana(ajenos) * 1000;
}

double MegasEnUso() {
    return Megas("VmRSS:");
}

double MegasMaximos() {
    return Megas("VmHWM:");
}
