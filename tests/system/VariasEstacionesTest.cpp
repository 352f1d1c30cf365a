/*
 * Sets several workstations to work at once on one database and compares their answers with what
 * was stored. Ordena hands over an order without waiting and Respuesta collects its answer, so
 * orders overlap when they are all given before the first answer is read. Where a test has a
 * fabrica, it is told of each confirmed calculation and closing, and Verifica checks the result.
 * The last fixture stops and restarts a server of its own.
 */
#include <array>

#include "core/Arranque.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Files.h"
#include "support/Datos.h"
#include "system/Fabrica.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

using VariasEstaciones = ConFabrica;
EN_AMBOS_MOTORES(VariasEstaciones);

TEST_P(VariasEstaciones, CuatroTerminalesChecanMientrasOtraCalculaYCierra) {
    std::array<EstacionAbierta, 4> terminales;
    // All four orders are out before the first answer is read. Answer i belongs to checadas[i], as
    // both follow the order of terminales.
    const auto checanTodas = [&] {
        std::vector<Fabrica::Checada> checadas;
        for (Estacion& terminal : terminales)
            terminal.Ordena(checadas.emplace_back(fabrica->NuevaChecada()).orden);
        for (size_t i = 0; i < terminales.size(); ++i) {
            EXPECT_EQ(fabrica->Anota(checadas[i], terminales[i].Respuesta()), "ok");
        }
    };
    EstacionAbierta oficina;
    const auto entreChecadas = [&](const QString& orden) {
        oficina.Ordena(orden);
        // Registers at least once, even if the office answers immediately, and stops after the
        // first round that finds its answer waiting.
        do {
            checanTodas();
        } while (!oficina.HaRespondido());
        return oficina.Respuesta();
    };

    checanTodas();
    for (int semana = 0; semana < 12; ++semana) {
        fabrica->AnotaCalculo(entreChecadas(fabrica->OrdenDeCalculo()));
        // Asserted, since AnotaCierre would otherwise note a closing that never took place.
        ASSERT_EQ(entreChecadas("cierra"), "ok");
        fabrica->AnotaCierre();
    }
    fabrica->Verifica();
}

TEST_P(VariasEstaciones, DeDosCierresSimultaneosSoloUnoSeEfectua) {
    std::array<EstacionAbierta, 2> oficinas;
    for (int semana = 0; semana < 8; ++semana) {
        for (Estacion& oficina : oficinas) fabrica->Calcula(oficina);
        // Week 0 orders office 0 first and week 1 office 1, so each has the head start in four of
        // the eight weeks.
        for (int i : {0, 1}) oficinas[(semana + i) % 2].Ordena("cierra");
        ASSERT_THAT((QStringList{oficinas[0].Respuesta(), oficinas[1].Respuesta()}),
                    UnorderedElementsAre(
                        "ok", "El periodo " + fabrica->Semana().ClaveCorte() + " ya se había cerrado."));
        fabrica->AnotaCierre();
        fabrica->Verifica();
    }
}

class PrimerArranque : public ConCarpeta, public testing::WithParamInterface<Motor> {};
EN_AMBOS_MOTORES(PrimerArranque);

TEST_P(PrimerArranque, VariasALaVezArrancanTodas) {
    std::array<Estacion, 6> estaciones;
    for (int intento = 0; intento < (GetParam() == Motor::SQLite ? 20 : 4); ++intento) {
        qputenv("RAZOZU_DIR", carpeta_.filePath(QString::number(intento)).toUtf8());
        if (GetParam() == Motor::PostgreSQL && !UsaPostgreSQL()) GTEST_SKIP() << "There is no server.";
        // The stations are processes of their own, which the qputenv above does not reach, so an
        // order sends them to the folder.
        for (Estacion& estacion : estaciones) estacion.Haz("carpeta " + CarpetaPrograma());
        for (Estacion& estacion : estaciones) estacion.Ordena("arranca");
        for (Estacion& estacion : estaciones) EXPECT_EQ(estacion.Respuesta(), "ok");

        PreparaInstalacion();
        // Two starts that both filled CONFIG would leave a second SEGREG row.
        EXPECT_THAT(Consulta("SELECT count(*) FROM CONFIG WHERE cClave = 'SEGREG'"), ElementsAre("1"));
        platform::closeIdleConnections();
    }
}

// With a server of its own, since it stops it.
class CaidaDelServidor : public ConCarpeta {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("RAZOZU_TEST_PG_PORT")) GTEST_SKIP() << "There is no server.";
        servidor_ = Servidor("create");
        ASSERT_TRUE(UsaPostgreSQL(platform::readFile(servidor_ + "/port").trimmed().toInt()));
        PreparaInstalacion();
    }
    void TearDown() override {
        // Empty if SetUp skipped the test, as TearDown runs even then.
        if (!servidor_.isEmpty()) Servidor("remove");
    }

    // "create" runs while servidor_ is still empty; its output is the folder that later orders
    // pass on.
    QString Servidor(const QString& orden) const {
        QProcess guion;
        guion.start(RAZOZU_SOURCE_DIR "/scripts/postgres", {orden, servidor_});
        EXPECT_TRUE(guion.waitForFinished(120'000) && guion.exitCode() == 0)
            << guion.readAllStandardError().toStdString();
        return guion.readAllStandardOutput().trimmed();
    }

private:
    QString servidor_;
};

TEST_F(CaidaDelServidor, LasEstacionesAbiertasLoDicenYSiguenCuandoVuelve) {
    Fabrica fabrica;
    EstacionAbierta terminal;
    EstacionAbierta distraida;
    EstacionAbierta oficina;
    EXPECT_EQ(fabrica.Checa(terminal), "ok");
    EXPECT_EQ(fabrica.Checa(distraida), "ok");
    fabrica.Calcula(oficina);

    Servidor("stop");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(fabrica.Checa(terminal), Fabrica::kNoGuardado);
    EXPECT_THAT(fabrica.Cierra(oficina).toStdString(), HasSubstr("No se logró abrir la base de datos"));

    Servidor("start");
    EXPECT_EQ(fabrica.Checa(terminal), "ok");
    // This one still holds the connections that it had before.
    EXPECT_EQ(fabrica.Checa(distraida), "ok");
    // Closes with the calculation made before the stop, which the workstation holds in memory.
    EXPECT_EQ(fabrica.Cierra(oficina), "ok");
    fabrica.Verifica();
}

}  // namespace
