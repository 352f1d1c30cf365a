/*
 * Pins down how one evaluated day is shown in the signed sheet and in the grid of delays. Most
 * cases build a DiaReportado directly from a shift and four times, and compare it after EnLaHoja
 * or EnLaRejilla has flattened the output into one string. One test goes through EvaluaDia
 * instead, to tie both views to the hours that are paid. The last covers leave, notes and colours.
 */
#include "reports/CeldaDeRetardos.h"
#include "reports/RenglonDeHoja.h"
#include "support/Datos.h"
#include "support/Instalacion.h"

namespace {

// The order is entry, exit, lunch out and lunch back. An exit below the entry falls on the next
// day. Two zeros mean no lunch, but 0 to 30 is a real lunch at midnight.
constexpr Turno kSinComida{800, 1600, 0, 0};
constexpr Turno kNocheConCena{2200, 600, 200, 230};
constexpr Turno kCenaAMedianoche{2200, 600, 0, 30};
constexpr Turno kNueveASeis{900, 1800, 1400, 1500};

// Entry, lunch out, lunch back and exit, as the day's evaluation gives them.
using Horas = std::array<int, 4>;

// Takes the times as already sorted into their places, without EvaluaDia. A 0 stands for a missing
// registration, and hours from 2400 up belong to the next day: 2950 is 05:50.
DiaReportado Dia(Turno turno, Horas horas, bool laborable = true) {
    return {{turno.En(1, laborable), Hora(horas[0]), Hora(horas[1]), Hora(horas[2]), Hora(horas[3])}};
}

QString EnLaHoja(const DiaReportado& dia) {
    const RenglonDeHoja r = CalculaRenglonDeHoja(dia);
    // HHMM numbers print without leading zeros, so a delay of 20 is twenty minutes and 100 is one
    // hour. The plus sign marks an exit on the following day.
    return QString::asprintf("%d %d %d %d%s [%s] %d %d", r.entrada.HHMM(), r.salidaComida.HHMM(),
                             r.entradaComida.HHMM(), r.salida.HHMM(), r.salioAlOtroDia ? "+" : "",
                             qUtf8Printable(r.laboro), r.retardo.HHMM(), r.salidaAnticipada.HHMM());
}

QString EnLaRejilla(const DiaReportado& dia, Tolerancia tolerancia = {15, 45}) {
    return CeldaDeRetardos(dia, tolerancia).text.replace("\r\n", "|");
}

TEST(ReglasDelDia, LaHojaCuentaLoLaboradoElRetardoYLaSalidaAnticipada) {
    // The expected strings show that the default shift runs from 8:00 to 18:00 with lunch from
    // 14:00 to 15:00. First case: 08:20 to 14:05 is 5:45 and 14:50 to 17:30 is 2:40, together
    // 08:25. With one lunch time missing the scheduled one stands in; with both missing the
    // columns stay at 0 but the hour is still deducted, so 07:50 to 18:10 gives 09:20. A lone
    // 17:55 counts as the return: 6:00 before 14:00 plus 0:05 gives 06:05.
    const std::pair<DiaReportado, QString> casos[]{
        {Dia({}, {820, 1405, 1450, 1730}), "820 1405 1450 1730 [08:25] 20 30"},
        {Dia({}, {800, 1410, 0, 1800}), "800 1410 1500 1800 [09:10] 0 0"},
        {Dia({}, {800, 0, 1520, 1800}), "800 1400 1520 1800 [08:40] 0 0"},
        {Dia({}, {750, 0, 0, 1810}), "750 0 0 1810 [09:20] 0 0"},
        {Dia(kSinComida, {800, 1200, 1230, 1600}), "800 1200 1230 1600 [07:30] 0 0"},
        {Dia(kSinComida, {800, 1200, 0, 1600}), "800 1200 0 1600 [08:00] 0 0"},
        {Dia({}, {920, 0, 0, 0}), "920 0 0 0 [?] 0 0"},
        {Dia({}, {}), "0 0 0 0 [FALTÓ] 0 0"},
        {Dia({}, {}, false), "0 0 0 0 [] 0 0"},
        {Dia({}, {900, 0, 0, 1800}, false), "900 0 0 1800 [08:00] 100 0"},
        // Never negative, and an afternoon that was not worked does not wrap around the clock.
        {Dia({}, {800, 0, 0, 830}), "800 0 0 830 [00:00] 0 930"},
        {Dia({}, {800, 1400, 0, 1430}), "800 1400 1500 1430 [05:30] 0 330"},
        // A lone lunch registration on the wrong side of the scheduled one counts no time twice.
        {Dia({}, {800, 1755, 0, 1800}), "800 1755 1500 1800 [06:05] 0 0"},
        {Dia({}, {800, 0, 900, 1800}), "800 1400 900 1800 [10:00] 0 0"},
        {Dia(kNocheConCena, {2200, 2900, 0, 3000}), "2200 500 230 600+ [05:00] 0 0"},
        // A scheduled time that stands in lies on its own day.
        {Dia(kNocheConCena, {2200, 2605, 0, 2950}), "2200 205 230 550+ [07:25] 0 10"},
        {Dia(kNocheConCena, {2200, 0, 2640, 3000}), "2200 200 240 600+ [07:20] 0 0"},
        {Dia(kCenaAMedianoche, {2200, 0, 0, 3000}), "2200 0 0 600+ [07:30] 0 0"},
    };
    for (const auto& [dia, esperado] : casos) EXPECT_EQ(EnLaHoja(dia), esperado);
}

TEST(ReglasDelDia, LaRejillaDaLasChecadasYLosCodigos) {
    // With limits of 15 and 45, a delay of 14 minutes gives no code, 15 gives RE and 45 gives FE.
    // The lunch codes measure its length beyond the scheduled one, not the hour of return: 13:30
    // to 15:15 is 1:45, 45 minutes over, hence FC although the return is only 15 minutes late. On
    // a day off there is no delay code, while the sheet does count the delay.
    const std::pair<DiaReportado, QString> casos[]{
        {Dia({}, {814, 1400, 1514, 1800}), "08:14-14:00|15:14-18:00|LAB: 08:32|"},
        {Dia({}, {815, 1400, 1520, 1800}), "08:15-14:00|15:20-18:00|LAB: 08:25|RE: 00:15|RC: 00:20"},
        {Dia({}, {845, 1330, 1515, 1800}), "08:45-13:30|15:15-18:00|LAB: 07:30|FE: 00:45|FC: 00:45"},
        {Dia({}, {800, 1410, 0, 1800}), "08:00-14:10|  :? -18:00|LAB: 09:10|"},
        {Dia({}, {800, 1755, 0, 1800}), "08:00-17:55|  :? -18:00|LAB: 06:05|"},
        {Dia({}, {900, 0, 0, 0}), "09:00-  :? |  :? -  :? |LAB: ?|FE: 01:00|"},
        {Dia(kSinComida, {800, 1200, 0, 1600}), "08:00-16:00|LAB: 08:00|"},
        {Dia(kSinComida, {800, 1200, 1400, 1600}), "08:00-12:00|14:00-16:00|LAB: 06:00|"},
        {Dia(kNocheConCena, {2200, 2600, 2650, 3000}), "22:00-02:00|02:50-06:00|LAB: 07:10|RC: 00:20"},
        {Dia({}, {1000, 0, 0, 1800}, false), "No Laboró|10:00-  :? |  :? -18:00|LAB: 07:00|"},
        {Dia(kSinComida, {1000, 0, 0, 0}, false), "No le tocaba|10:00-  :? |LAB: ?|"},
        // The tolerance ends past midnight.
        {Dia({2350, 700, 0, 0}, {2352, 0, 0, 3100}), "23:52-07:00|LAB: 07:08|"},
        {Dia({2330, 700, 0, 0}, {2350, 0, 0, 3100}), "23:50-07:00|LAB: 07:10|RE: 00:20|"},
    };
    for (const auto& [dia, esperado] : casos) EXPECT_EQ(EnLaRejilla(dia), esperado);

    // Two hours late. A first limit of 0 turns off both codes, but a second limit of 0 turns off
    // only the absence, leaving the delay as RE.
    const DiaReportado muyTarde = Dia(kSinComida, {1000, 0, 0, 1600});
    EXPECT_EQ(EnLaRejilla(muyTarde, {0, 45}), "10:00-16:00|LAB: 06:00|");
    EXPECT_EQ(EnLaRejilla(muyTarde, {15, 0}), "10:00-16:00|LAB: 06:00|RE: 02:00|");
}

// What an employee signs is what they are paid for, also when a lunch registration is missing.
TEST(ReglasDelDia, LaHojaYLaRejillaMuestranLoQueSePaga) {
    const struct {
        std::vector<int> checadas;
        QString hoja, rejilla;
    } casos[]{
        {{900, 1400, 1500, 1800}, "900 1400 1500 1800 [08:00] 0 0", "09:00-14:00|15:00-18:00|LAB: 08:00|"},
        // A lone lunch registration after the scheduled return was the return.
        {{900, 1530, 1800}, "900 1530 1500 1800 [07:30] 0 0", "09:00-15:30|  :? -18:00|LAB: 07:30|"},
        // Gone before the scheduled return: the lunch still runs until it, as the pay counts it.
        {{900, 1200, 1400}, "900 1200 1500 1400 [02:00] 0 400", "09:00-12:00|  :? -14:00|LAB: 02:00|"},
    };
    for (const auto& caso : casos) {
        const std::vector<Hora> hoy(caso.checadas.begin(), caso.checadas.end());
        const DiaReportado dia{EvaluaDia(kNueveASeis.En(1), hoy, {})};
        EXPECT_EQ(EnLaHoja(dia), caso.hoja);
        EXPECT_EQ(EnLaRejilla(dia), caso.rejilla);
        // Ties the sheet to the pay calculation itself. In the last case 09:00 to 12:00 is 3:00,
        // and the exit at 14:00, an hour before the scheduled return, takes one off: 02:00.
        EXPECT_EQ(CalculaRenglonDeHoja(dia).laboro, FormatoHora(HorasTrabajadas(dia.resultado)));
    }
}

TEST(ReglasDelDia, UnPermisoTapaTodoEnLaHojaYSoloLasFaltasEnLaRejilla) {
    const std::tuple<std::optional<TipoPermiso>, QString, QString, QColor, QColor> casos[]{
        {std::nullopt, "FALTÓ", "FALTÓ|", {255, 255, 0}, {255, 0, 0}},
        {TipoPermiso::kVacaciones, "VACACIONES", "VACA-|CIONES|", Qt::black, {128, 255, 128}},
        {TipoPermiso::kIncapacidad, "INCAPACIDAD", "INCAPA-|CIDAD|", Qt::black, {255, 255, 128}},
        {TipoPermiso::kPermiso, "PERMISO", "PERMISO|", Qt::black, {128, 128, 255}},
        {TipoPermiso::kOtro, "?", "?|", {}, {}}};
    for (const auto& [permiso, hoja, rejilla, letra, fondo] : casos) {
        // The day has no registrations, so without leave it is an absence. The leave replaces that
        // text in both views.
        DiaReportado dia{Dia({}, {}).resultado, permiso};
        EXPECT_EQ(CalculaRenglonDeHoja(dia).laboro, hoja);
        EXPECT_EQ(EnLaRejilla(dia), rejilla);
        EXPECT_EQ(CeldaDeRetardos(dia, {}).foreground, letra);
        EXPECT_EQ(CeldaDeRetardos(dia, {}).background, fondo);

        dia.conNota = true;
        // On the sheet the note's asterisk appears only without leave. The grid adds the note in
        // both cases and changes the background but not the letter colour.
        EXPECT_EQ(CalculaRenglonDeHoja(dia).laboro, permiso ? hoja : hoja + " *");
        EXPECT_EQ(EnLaRejilla(dia), rejilla + "|* NOTA");
        EXPECT_EQ(CeldaDeRetardos(dia, {}).foreground, letra);
        EXPECT_EQ(CeldaDeRetardos(dia, {}).background, QColor(255, 224, 192));
    }

    // With hours worked, the sheet still shows just the leave while the grid shows the hours. On a
    // day off without registrations the grid cell stays empty.
    const DiaReportado trabajado{Dia(kSinComida, {800, 0, 0, 1600}).resultado, TipoPermiso::kPermiso};
    EXPECT_EQ(CalculaRenglonDeHoja(trabajado).laboro, "PERMISO");
    EXPECT_EQ(EnLaRejilla(trabajado), "08:00-16:00|LAB: 08:00|");
    EXPECT_EQ(EnLaRejilla({Dia({}, {}, false).resultado, TipoPermiso::kPermiso}), "");
}

}  // namespace
