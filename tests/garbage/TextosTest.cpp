/*
 * Feeds damaged text to the readers of CSV, amounts, hours, dates and pay periods. A reader may
 * refuse with a message, but what it accepts has to survive being written and read again, or agree
 * with a second way of reading it.
 */
#include <cmath>

#include "core/ArchivoCSV.h"
#include "core/Fechas.h"
#include "core/Texto.h"
#include "garbage/Basura.h"
#include "payroll/RejillaDePago.h"
#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"
#include "support/Formas.h"
#include "support/Instalacion.h"

namespace {

TEST(BasuraEnCSV, UnCorteSeMuestraOSeRechaza) {
    // One grid serves all rounds, so each load also has to replace what the previous one left.
    const std::unique_ptr<platform::Grid> rejilla(NuevaRejillaDePago());
    const QByteArray corte = platform::readFile(RAZOZU_SOURCE_DIR "/tests/payroll/golden/corte.csv");
    ConBasura(100, {corte}, [&](const QByteArray& basura) {
        SalvoFallo([&] {
            MuestraCSVDePago(*rejilla, basura);
            // Reading each cell and painting the grid brings out faults that loading alone would
            // not show.
            for (int renglon = 0; renglon < rejilla->rowCount(); ++renglon) {
                for (int columna = 0; columna < rejilla->model()->columnCount(); ++columna) {
                    rejilla->text(renglon, columna);
                }
            }
            EXPECT_FALSE(rejilla->grab().isNull());
        });
    });
}

TEST(BasuraEnCSV, LoLeidoSeEscribeYSeLeeIgual) {
    ConBasura(2000, {"101,\"Mora, \"\"Jr.\"\"\",1.5,\r\n\r\n7,Ruiz \"El\" Ana,\n"},
              [](const QByteArray& basura) {
                  const std::vector<QStringList> lineas = LeeCSV(basura);
                  ArchivoCSV copia;
                  for (const QStringList& linea : lineas) copia.Linea(linea);
                  // The bytes may differ from the input, since only the parsed fields have to
                  // match.
                  EXPECT_EQ(LeeCSV(copia.Bytes()), lineas);
              });
}

TEST(BasuraEnNumeros, UnImporteAceptadoEsElQueSeEscribio) {
    ConBasura(5000, {"$1,234.56", "-0.00125", "+ 7", "12"}, [](const QByteArray& basura) {
        QString texto = QString::fromUtf8(basura);
        SalvoFallo([&] { TextoAMoneda(texto); });
        const auto importe = LeeMoneda(texto);
        if (!importe) return;
        // Four decimals are enough to get the same amount back, as amounts are counted in
        // ten-thousandths: 1,234.56 is 12,345,600.
        EXPECT_EQ(LeeMoneda(importe->Formato(4)), importe);
        // Compares with Qt's own conversion once the signs it does not take are gone. The calls to
        // remove change `texto` itself, so this has to be its last use.
        EXPECT_NEAR(static_cast<double>(importe->Diezmilesimas()) / 10'000,
                    texto.remove(',').remove('$').remove(' ').toDouble(), 0.0001);
        SalvoFallo([&] { DecimalAHora(*importe * *importe); });
    });
}

TEST(BasuraEnNumeros, NumerosHorasYFechas) {
    ConBasura(
        5000, {"1.5E3", "&HFF", "8:30", "7/3/2015", "01/07/2015,15/07/2015,Q"}, [](const QByteArray& basura) {
            const QString texto = QString::fromUtf8(basura);
            EXPECT_FALSE(std::isnan(NumeroInicial(texto)));

            const Hora hora = Hora::DeTexto(texto);
            EXPECT_EQ(FormatoHora(hora).size(), 5);
            // The results are dropped, as only an exception would matter here.
            FormatoHoras(
                SumaHoras(hora.DelDiaSiguiente(), DiferenciaHoras(hora, SumaMinutos(hora, hora.HHMM()))));
            HoraADecimal(hora);

            // Text that is no date gives an invalid one and is skipped.
            if (const QDate dia = LeeFecha(texto); dia.isValid()) {
                EXPECT_EQ(LeeFecha(FormatoFecha(dia)), dia);
            }
            // The key goes into the names of tables and files.
            SalvoFallo([&] {
                // The expression must match the whole key: one letter and twelve digits.
                const std::string clave = PeriodoDePago::Lee(texto).ClaveCorte().toStdString();
                EXPECT_THAT(clave, testing::MatchesRegex("[SQM][0-9]{12}"));
            });
        });
}

}  // namespace
