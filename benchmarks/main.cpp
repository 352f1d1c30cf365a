/*
 * Runs the benchmarks chosen on the command line, with Qt painting offscreen so that no display is
 * needed.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/widgets/Look.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Must precede QApplication, which picks its platform plugin when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    platform::setUpLook();
    benchmark::RunSpecifiedBenchmarks();
}
