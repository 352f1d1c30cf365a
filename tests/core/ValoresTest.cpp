/*
 * Checks the values that carry amounts, hours and dates, and the functions that turn text into
 * them, without a database. Moneda counts ten-thousandths in a 64-bit integer, rounds ties to the
 * even digit and throws Fallo when a result does not fit. Hora keeps hours and minutes in one
 * number, hours times 100 plus minutes, so 830 is 8:30 and its operations have to carry at 60.
 */
#include <gmock/gmock.h>

#include "core/Fallo.h"
#include "core/Fechas.h"
#include "core/Hora.h"
#include "core/Texto.h"
#include "support/Impresion.h"

namespace {

TEST(NumeroInicial, LeeElPrincipioDelTexto) {
    // Reading stops at the first character that cannot continue a number, but blanks in between
    // are skipped, so "1 2" is 12. The letter d marks an exponent just as e does: -2d2 is -2 x
    // 100.
    const std::pair<const char*, double> casos[]{{"12abc", 12},   {"1 2", 12},   {"3.5.1", 3.5}, {"$5", 0},
                                                 {"", 0},         {"&HFF", 255}, {"&o17", 15},   {"1,000", 1},
                                                 {"-2d2x", -200}, {"1e", 1},     {"-.5", -0.5},  {"-", 0}};
    for (const auto& [texto, numero] : casos) EXPECT_EQ(NumeroInicial(texto), numero) << texto;
    // Halves go to the even integer, so 1.5 and 2.5 both give 2, and a value too large stops at
    // INT_MAX.
    EXPECT_EQ(EnteroInicial("1.5"), 2);
    EXPECT_EQ(EnteroInicial("2.5"), 2);
    EXPECT_EQ(EnteroInicial("1e999"), INT_MAX);
}

TEST(Moneda, LeeLoQueSeEscribeYRechazaLoDemas) {
    const std::pair<const char*, const char*> casos[]{{"$1,234.50", "1234.5"},
                                                      {"", "0"},
                                                      {" -.25 ", "-0.25"},
                                                      {"0.00005", "0"},
                                                      {"0.00015", "0.0002"},
                                                      {"0.000050001", "0.0001"},
                                                      {"007", "7"},
                                                      {"0", "0"},
                                                      {"99999999999.9999", "99999999999.9999"}};
    for (const auto& [texto, importe] : casos) EXPECT_EQ(LeeMoneda(texto).value().Texto(), importe) << texto;
    for (const char* texto : {"12abc", "abc", ".", "-", "1.2.3", "100000000000", "99999999999.99999"}) {
        EXPECT_FALSE(LeeMoneda(texto)) << texto;
    }
    EXPECT_EQ(TextoAMoneda("abc"), Moneda());
    EXPECT_THROW(TextoAMoneda("12abc"), Fallo);
}

TEST(Moneda, RedondeaAlParYNuncaSeDesborda) {
    const std::pair<const char*, const char*> casos[]{{"0.125", "0.12"},
                                                      {"0.135", "0.14"},
                                                      {"-0.004", "0.00"},
                                                      {"-123456.789", "-123,456.79"},
                                                      {"999.995", "1,000.00"}};
    for (const auto& [importe, texto] : casos) EXPECT_EQ(TextoAMoneda(importe).Formato(), texto);
    EXPECT_EQ(Moneda(1234567).Formato(0), "1,234,567");
    EXPECT_EQ((TextoAMoneda("0.0005") * TextoAMoneda("0.5")).Texto(), "0.0002");
    EXPECT_EQ((TextoAMoneda("-0.0007") * TextoAMoneda("0.5")).Texto(), "-0.0004");
    EXPECT_EQ(Moneda::Redondea(100.0 / 3).Texto(), "33.3333");

    // This is 9e18 ten-thousandths, just under the 64-bit limit of about 9.22e18, so doubling it
    // cannot fit.
    const Moneda enorme = Moneda::Redondea(9e14);
    EXPECT_THROW(enorme + enorme, Fallo);
    EXPECT_THROW(enorme * Moneda(2), Fallo);
    EXPECT_THROW(Moneda::Redondea(std::nan("")), Fallo);
}

TEST(Moneda, CocientesYPorcentajesExactosRedondeanUnaVezAlPar) {
    const auto m = [](const char* texto) { return TextoAMoneda(texto); };
    // Each exact result is rounded once. 1000.31 / 40 is 25.00775, a tie that goes up to 25.0078,
    // and 10 x 100.4505 / 100 is 10.04505, a tie that goes down to 10.045.
    const std::pair<Moneda, const char*> casos[]{
        {m("28283.39").Entre(m("200")), "141.417"},
        {m("1000.31").Entre(m("40")), "25.0078"},
        {m("1000").Entre(m("3")), "333.3333"},
        {m("-0.0003").Entre(2), "-0.0002"},
        {m("0.0001").Entre(-2), "0"},
        {m("1").Entre(m("-0.0003")), "-3333.3333"},
        {m("25.0078") * m("24"), "600.1872"},
        {Moneda::Producto({m("10"), m("100.4505")}, 100), "10.045"},
        {Moneda::Producto({m("50"), m("0.0001"), m("1")}, 100), "0"},
        {Moneda::Producto({m("50"), m("0.0003"), m("1")}, 100), "0.0002"},
        {Moneda::Producto({m("70"), m("25.0078"), m("8")}, 100), "140.0437"},
        {Moneda::Producto({m("-0.3"), m("0.0005")}), "-0.0002"}};
    for (const auto& [importe, texto] : casos) EXPECT_EQ(importe.Texto(), texto);

    const std::pair<const char*, qint64> enteros[]{{"1.9999", 1}, {"-1.5", -2}, {"-2", -2}, {"0.0001", 0}};
    for (const auto& [texto, entero] : enteros) EXPECT_EQ(m(texto).Entero(), entero) << texto;

    EXPECT_THROW(m("1").Entre(Moneda()), Fallo);
    const Moneda enorme = Moneda::DeDiezmilesimas(INT64_MAX / 2);
    EXPECT_THROW(enorme.Entre(m("0.4")), Fallo);
    EXPECT_THROW(Moneda::Producto({enorme, enorme, enorme}, 100), Fallo);
    // Only the final result has to fit: multiplying by 0.0001 twice divides 4611686018427387903 by
    // 10^8, which leaves 46116860184.
    EXPECT_EQ(Moneda::Producto({enorme, m("0.0001"), m("0.0001")}).Diezmilesimas(), 46116860184);
}

TEST(Hora, Aritmetica) {
    // An end earlier than the start is on the next day: 22:00 to 6:00 is 8:00. Hours past 24 say
    // so outright: 30:03 less 21:55 is 8:08.
    const std::array<int, 3> diferencias[]{{830, 1745, 915},   {2200, 600, 800}, {2330, 15, 45},
                                           {1030, 1020, 2350}, {1000, 1000, 0},  {2200, 2400, 200},
                                           {2155, 3003, 808}};
    for (const auto& [desde, hasta, lapso] : diferencias) {
        EXPECT_EQ(DiferenciaHoras(Hora(desde), Hora(hasta)), Hora(lapso)) << desde << ' ' << hasta;
    }
    // SumaMinutos gives a time of day and starts again at midnight, SumaHoras gives a total that
    // may pass 24 hours, and RestaHoras stops at 0.
    EXPECT_EQ(SumaMinutos(Hora(2350), 15), Hora(5));
    EXPECT_EQ(SumaMinutos(Hora(1230), 150), Hora(1500));
    EXPECT_EQ(SumaHoras(Hora::DeTexto("15:45"), Hora(1045)), Hora(2630));
    EXPECT_EQ(RestaHoras(Hora(900), Hora(45)), Hora(815));
    EXPECT_EQ(RestaHoras(Hora(100), Hora(130)), Hora(0));
    EXPECT_EQ(FormatoHora(Hora(45)), "00:45");
    EXPECT_EQ(FormatoHoras(Hora(5)), "0:05");
    EXPECT_EQ(FormatoHoras(Hora(12345)), "123:45");
}

TEST(Hora, VaYVuelveDeHorasDecimales) {
    EXPECT_EQ(HoraADecimal(Hora(810)).Texto(), "8.1667");
    // 0.99 of an hour is 59.4 minutes and gives 59; 0.9999 is 59.994, which rounds to 60 and must
    // carry to 9:00.
    EXPECT_EQ(DecimalAHora(TextoAMoneda("8.99")), Hora(859));
    EXPECT_EQ(DecimalAHora(TextoAMoneda("8.9999")), Hora(900));
    for (int hhmm = 15200; hhmm < 15260; ++hhmm)
        EXPECT_EQ(DecimalAHora(HoraADecimal(Hora(hhmm))), Hora(hhmm));
}

TEST(Fechas, Textos) {
    EXPECT_EQ(FechaSQL("07/3/2015"), "3/07/2015");
    EXPECT_EQ(FormatoFecha(LeeFecha("7/3/2015")), "07/03/2015");
    for (const char* texto : {"", "30/2/2015", "1/2/15", "a/b/cdef"}) EXPECT_FALSE(LeeFecha(texto).isValid());
}

}  // namespace
