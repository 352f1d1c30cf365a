/*
 * Kills workstations while they register or close a period, and checks that what they had
 * acknowledged is stored. A kill can leave one order in doubt, carried out but not yet answered:
 * AlChecar hands it to fabrica as doubtful, while AlCerrar looks in the database to see how it
 * ended. Verifica follows in each round, and a round that fails is the last.
 */
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>

#include "core/Arranque.h"
#include "core/Transaccion.h"
#include "payroll/ArchivoDeCorte.h"
#include "platform/database/ConnectionPool.h"
#include "support/Datos.h"
#include "system/Fabrica.h"

namespace {

// One also when the variable is unset or not a number, which reads as 0.
int Muertes() {
    return std::max(1, qEnvironmentVariableIntValue("RAZOZU_TEST_KILLS"));
}

void EsperaHasta(double microsegundos) {
    QThread::usleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(microsegundos)));
}

// Kills a workstation somewhere within an order, whose length it learns as it goes.
class Verdugo {
public:
    // Whether it had already answered.
    bool MataDurante(Estacion& estacion, const QString& orden) {
        estacion.Ordena(orden);
        EsperaHasta(microsegundos_);
        // Empty if the kill came before the answer; Each accepts an empty list.
        const QStringList respuestas = estacion.Mata();
        EXPECT_THAT(respuestas, testing::Each("ok"));
        // Settles where one kill in five comes too late.
        microsegundos_ *= respuestas.isEmpty() ? 1.05 : 0.82;
        return !respuestas.isEmpty();
    }

private:
    // The longest wait, 40 ms at first. Four early kills and a late one leave it about the same:
    // 1.05 four times over, times 0.82, is 0.997.
    double microsegundos_ = 40'000;
};

void Informa(const std::map<std::string, qsizetype>& cuentas) {
    std::cout << testing::UnitTest::GetInstance()->current_test_info()->name() << ':';
    for (const auto& [que, cuantas] : cuentas) std::cout << "\n    " << cuantas << ' ' << que;
    std::cout << std::endl;
}

using Muerte = ConFabrica;
EN_AMBOS_MOTORES(Muerte);

TEST_P(Muerte, AlChecar) {
    int muertes = 0;
    for (; muertes < Muertes() && !HasFailure(); ++muertes) {
        EstacionAbierta terminal;
        // Once this is answered the terminal is up, so the kill falls among the orders that
        // follow.
        EXPECT_EQ(fabrica->Checa(terminal), "ok");
        // More than it can get through before it dies.
        std::vector<Fabrica::Checada> fila;
        QStringList ordenes;
        while (fila.size() < 500) ordenes << fila.emplace_back(fabrica->NuevaChecada()).orden;
        terminal.Ordena(ordenes.join('\n'));
        EsperaHasta(100'000);

        // Answers come in the order of the orders. After 37 of them checada points to fila[37],
        // the only one that may be stored unacknowledged, since the workstation takes one order at
        // a time.
        auto checada = fila.begin();
        for (const QString& respuesta : terminal.Mata())
            EXPECT_EQ(fabrica->Anota(*checada++, respuesta), "ok");
        if (checada != fila.end()) fabrica->AnotaEnDuda(*checada);
        fabrica->Verifica();
    }
    Informa({{"kills", muertes},
             {"registrations acknowledged", fabrica->Confirmadas()},
             {"stored just before the kill, not yet acknowledged", fabrica->VerificaChecadas()}});
}

TEST_P(Muerte, AlCerrar) {
    std::map<std::string, qsizetype> cuentas;
    Verdugo verdugo;
    auto oficina = std::make_unique<EstacionAbierta>();
    while (cuentas["kills"] < Muertes() && !HasFailure()) {
        const QString clave = fabrica->Semana().ClaveCorte();
        fabrica->Calcula(*oficina);
        const bool confirmado = verdugo.MataDurante(*oficina, "cierra");
        // Judged by the table that a closing leaves. The lambda lets go of bdd before the idle
        // connections are closed.
        const bool cerrado = [&] {
            clsBDD bdd(gsConexion);
            // The server may still be committing for the dead.
            const Transaccion turno(bdd, Transaccion::kExclusiva);
            return bdd.ExisteTabla("RPERSONAL" + clave);
        }();
        platform::closeIdleConnections();
        // A closing may be stored without having been acknowledged, but not the reverse, and only
        // a stored one may have its files in the archive.
        EXPECT_TRUE(cerrado || !confirmado) << clave;
        EXPECT_TRUE(cerrado || !CortesArchivados().contains(clave)) << clave;
        if (cerrado) fabrica->AnotaCierre();

        ++cuentas["kills"];
        ++cuentas[std::string(confirmado ? "closed and acknowledged"
                              : cerrado  ? "closed"
                                         : "not closed") +
                  (CortesEnDuda().isEmpty() ? "" : ", with files for the next start to settle")];
        // Comes after the count, since a start settles the files in doubt.
        oficina = std::make_unique<EstacionAbierta>();
        fabrica->Verifica();
    }
    Informa(cuentas);
}

}  // namespace
