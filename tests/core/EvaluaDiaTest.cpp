/*
 * Checks how the times an employee registers are matched to a shift, and the hours and delays that
 * follow. Times are written as hhmm, and those of the next day go on past 2400, so 603 becomes
 * 3003. The first tests use shifts in memory; the last ones store employees, schedules and
 * records, and compare reading a range with reading day by day.
 */
#include "core/Asistencias.h"
#include "core/EvaluaDia.h"
#include "core/Horarios.h"
#include "support/Datos.h"
#include "support/Instalacion.h"

namespace {

// By default a shift runs from 800 to 1800, with a meal from 1400 to 1500. The four numbers are
// the entry, the exit, and the start and end of the meal.
constexpr Turno kDia;
constexpr Turno kNocheConCena{2200, 600, 200, 230};

ResultadoDia Evalua(Turno turno, const std::vector<int>& hoy, const std::vector<int>& manana) {
    return EvaluaDia(turno.En(1), std::vector<Hora>(hoy.begin(), hoy.end()),
                     std::vector<Hora>(manana.begin(), manana.end()));
}

// The whole day goes from 756 to 1805, 10:09, less a meal of 56 minutes: 9:13. With no meal
// registered the scheduled one is taken off. With a single record, the nearer end of the meal is
// replaced and the other comes from the schedule: 1520 counts as a return from 1400, which leaves
// 8:40, and 805 as leaving until 1500, which leaves 6:55. A night accepts an exit less than 12
// hours after its end at 3000, so 4159 counts and 4200 does not.
TEST(EvaluaDia, EmparejaLasChecadasYCuentaLoTrabajado) {
    const struct {
        const char* caso;
        Turno turno;
        std::vector<int> hoy, manana;
        const char* checadas;
        int trabajadas;
    } casos[]{
        {"a whole day", kDia, {755, 756, 1402, 1458, 1805}, {}, "L,756,1402,1458,1805", 913},
        {"absent", kDia, {}, {800}, "LF,0,0,0,0", 0},
        {"twice in a minute", kDia, {800, 800}, {}, "L,800,0,0,0", 0},
        {"a tie goes to the earlier", kDia, {755, 805, 1800}, {}, "L,755,805,0,1800", 310},
        {"lunch not registered", kDia, {800, 1805}, {}, "L,800,0,0,1805", 905},
        {"only the return from lunch", kDia, {800, 1520, 1800}, {}, "L,800,1520,0,1800", 840},
        {"shorter than the lunch", kDia, {800, 820}, {}, "L,800,0,0,820", 0},
        {"a night", kTurnoDeNoche, {603, 2155}, {603, 2158}, "L,2155,0,0,3003", 808},
        {"a night skipped", kTurnoDeNoche, {603}, {2155}, "L,603,0,0,0", 0},
        {"a minute short of 12 hours over", kTurnoDeNoche, {2200}, {1759}, "L,2200,0,0,4159", 1959},
        {"12 hours over", kTurnoDeNoche, {2200}, {1800}, "L,2200,0,0,0", 0},
        {"no return from a night's meal", kNocheConCena, {2200}, {205, 600}, "L,2200,2605,0,3000", 735},
        {"a meal across midnight", {2200, 600, 2330, 30}, {2200}, {600}, "L,2200,0,0,3000", 700},
        {"a meal until midnight", {2200, 600, 2330, 0}, {2200}, {600}, "L,2200,0,0,3000", 730},
    };
    for (const auto& caso : casos) {
        const ResultadoDia dia = Evalua(caso.turno, caso.hoy, caso.manana);
        EXPECT_EQ(dia.Texto().section(',', 0, 4), caso.checadas) << caso.caso;
        EXPECT_EQ(HorasTrabajadas(dia), Hora(caso.trabajadas)) << caso.caso;
    }
}

// The meal is taken off the length of the shift: 10 hours less 1 is 900. A meal that starts and
// ends at 0 is no meal, one across midnight counts its real length, and a day off has 0 hours.
TEST(EvaluaDia, HorasProgramadas) {
    const std::pair<Turno, int> casos[]{
        {kDia, 900},          {{800, 1800, 0, 0}, 1000},    {kTurnoDeNoche, 800},
        {kNocheConCena, 730}, {{2200, 600, 2330, 30}, 700}, {{2200, 600, 2300, 2330}, 730}};
    for (const auto& [turno, horas] : casos) EXPECT_EQ(HorasProgramadas(turno.En(7)), Hora(horas));
    EXPECT_EQ(HorasProgramadas(kDia.En(1, false)), Hora(0));
}

TEST(ClasificaRegistro, GanaLaHoraMasCercana) {
    const std::array semana{kDia.En(1), kDia.En(2, false), kTurnoDeNoche.En(4)};
    // A tie goes to the earlier time: 1100 is three hours from both 800 and 1400 and counts as an
    // entry, while 1130 is nearer to 1400. A day off and a day without a shift give "?".
    const std::tuple<int, int, const char*> casos[]{{1, 300, "E"},   {1, 1100, "E"},  {1, 1130, "SC"},
                                                    {1, 1430, "SC"}, {1, 1445, "EC"}, {1, 1700, "S"},
                                                    {2, 800, "?"},   {3, 800, "?"},   {5, 605, "E"}};
    for (const auto& [dia, hora, codigo] : casos) {
        EXPECT_EQ(Codigo(ClasificaRegistro(semana, dia, Hora(hora))), codigo) << dia << ' ' << hora;
    }
}

using DiasGuardados = ConAmbosMotores;
EN_AMBOS_MOTORES(DiasGuardados);

TEST_P(DiasGuardados, UnRangoDaLoMismoQueCadaDia) {
    const QDate lunes = Hoy();
    AltaEmpleado("a1", "Ana", "Luna");
    const int noche = AltaHorario("Noche", kTurnoDeNoche, 7);
    // The quote in the number would break a statement that pasted it in as text.
    AltaEmpleado("N'2", "Beto", "Sol", {{"idHorario", noche}});
    AltaEmpleado("3", "Sin", "Horario", {{"idHorario", 99}});
    // The records arrive out of order, in two batches and with the number in another case, and
    // must still make one day.
    Checa("A1", lunes, {1805, 756, 1458});
    Checa("a1", lunes, {1402});
    Checa("a1", lunes.addDays(5), {900, 1300});
    Checa("N'2", lunes.addDays(6), {2155});
    // This exit falls the day after the range read below, which therefore has to look one day
    // further to close Sunday's night.
    Checa("N'2", lunes.addDays(7), {603});
    Checa("3", lunes, {800});

    EXPECT_EQ(AnalizaDia("a1", lunes).Texto(), "L,756,1402,1458,1805,800,1400,1500,1800");
    EXPECT_EQ(AnalizaDia("a1", lunes.addDays(5)).Texto(), "D,900,0,0,1300,800,1400,1500,1800");
    // Schedule 99 does not exist, so the record at 800 has nothing to be matched with.
    EXPECT_EQ(AnalizaDia("3", lunes).Texto(), "DF,0,0,0,0,0,0,0,0");
    EXPECT_EQ(HorasTrabajadas("N'2", lunes.addDays(6)), Hora(808));

    clsBDD bdd(gsConexion);
    const Asistencias semana(bdd, lunes, lunes.addDays(6));
    for (const char* numero : {"a1", "N'2", "3", "nadie"}) {
        for (QDate dia = lunes; dia <= lunes.addDays(6); dia = dia.addDays(1)) {
            EXPECT_EQ(semana.De(numero).Evalua(dia), AnalizaDia(numero, dia)) << numero;
        }
    }

    EXPECT_EQ(TipoRegistro("A1", lunes, Hora(1700)), ClaseRegistro::Salida);
    // From 800 to 930 there are 90 minutes, and arriving early gives 0, not a negative number.
    // Without a schedule the count starts at midnight, so 830 gives 510.
    EXPECT_EQ(MinutosRetardo("a1", lunes, Hora(930)), 90);
    EXPECT_EQ(MinutosRetardo("a1", lunes, Hora(755)), 0);
    EXPECT_EQ(MinutosRetardo("3", lunes, Hora(830)), 510);

    // Loaded before and after the change, so that the second load has to replace what the first
    // one kept: from 2200 to 700 there are 9 hours.
    CargaCacheHorarios();
    Sql("UPDATE DETHORARIO SET iHoraSal = 700 WHERE idHorario = ?", {noche});
    CargaCacheHorarios();
    EXPECT_EQ(HorasProgramadas(lunes, noche), Hora(900));
}

// With no records, a working day counts as an absence. A failed read has to throw, or it would be
// charged to the employee as one.
TEST_P(DiasGuardados, UnaLecturaFallidaNoEsUnaFalta) {
    AltaEmpleado("1", "Ana", "Luna");
    Sql("DROP TABLE REGISTRO");
    clsBDD bdd(gsConexion);
    EXPECT_ANY_THROW(AnalizaDia("1", Hoy()));
    EXPECT_ANY_THROW(Asistencias(bdd, Hoy(), Hoy()));
}

}  // namespace
