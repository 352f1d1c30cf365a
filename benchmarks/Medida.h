#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Times `trabajo` and `referencia` in turns and reports the ratio of their medians, beside the bound that
// we hold it to. A ratio within one run means the same on any machine.
void Compara(benchmark::State& estado, double limite, const std::function<void()>& trabajo,
             const std::function<void()>& referencia);

// As Compara, for work that has to be set up each time: only the function that each one returns is timed.
using Preparacion = std::function<std::function<void()>()>;
void ComparaTrasPreparar(benchmark::State& estado, double limite, const Preparacion& trabajo,
                         const Preparacion& referencia);

// The memory that this process holds now, and the most that it has held.
double MegasEnUso();
double MegasMaximos();

#define MEDIDA(funcion, vueltas) \
    BENCHMARK(funcion)->Iterations(vueltas)->UseManualTime()->Unit(benchmark::kMillisecond)
