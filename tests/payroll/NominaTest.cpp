/*
 * Runs the payroll calculation over ConTaller's three employees and compares the resulting lines
 * with worked amounts. Each test alters the stored data first and calculates afterwards, so the
 * change has to precede the call. Lines come back in the order of the ids passed in.
 */
#include "core/Fallo.h"
#include "payroll/Taller.h"
#include "support/Datos.h"

namespace {

using CargaDeNomina = ConTaller;
EN_AMBOS_MOTORES(CargaDeNomina);

TEST_P(CargaDeNomina, AlcanzaLosDiasSinPagarAnterioresAlPeriodo) {
    Sql("UPDATE PERSONAL SET dUltPago = ? WHERE idPersonal = ?", {QDate(2015, 7, 5), ana});
    const Nomina nomina = Calcula(13);
    // With 5 July as her last day paid, the days run from 6 to 19 July: two weeks of five working
    // days.
    EXPECT_EQ(nomina.renglones[0].diasProgramados, 10);
    EXPECT_EQ(nomina.renglones[0].neto.Texto(), "801.49");
    EXPECT_EQ(nomina.renglones[2].neto, Moneda());
}

TEST_P(CargaDeNomina, CadaQuienCobraSegunSuCategoria) {
    Sql("INSERT INTO SUELDOS (cCveSueldo, cFormaPago, cTipoCalc, rPorDia, rPorHora, iMinRet, iConsRet) "
        "VALUES ('AÑO', 'S', 'F', 310, 40.5, 15, 1)");
    Sql("UPDATE PERSONAL SET cCveSueldo = 'año' WHERE idPersonal = ?", {zoe});
    Sql("UPDATE PERSONAL SET cCveSueldo = 'BORRADA' WHERE idPersonal = ?", {luis});
    // Times are hhmm numbers, so 800 becomes 820, beyond the 15 in iMinRet, yet no late arrival is
    // expected under this fixed category. Zoe's 1620 is 5 days of 8 hours at 40.5.
    Sql("UPDATE REGISTRO SET iHora = iHora + 20 WHERE cNumEmp = '103'");

    const Nomina nomina = CalculaNomina(SemanaDel(6), {zoe, luis, 999});
    QStringList pagos;
    for (const RenglonPago& pago : nomina.renglones) {
        pagos << QStringList{pago.numero, QString::number(pago.retardos), pago.tipoDeCalculo,
                             pago.porDia.Texto(), pago.brutoExento.Texto()}
                     .join('|');
    }
    // A category that does not exist and an id with no employee still yield a line, with zero
    // amounts.
    EXPECT_THAT(pagos, testing::ElementsAre("103|0|Fijo|310|1620", "102|0|Auto|0|0", "|0|Auto|0|0"));
}

TEST_P(CargaDeNomina, UnDatoIlegibleNoSeTomaPorVacio) {
    if (GetParam() == Motor::PostgreSQL) return;  // its columns refuse such values
    Sql("UPDATE PERSONAL SET dUltPago = '12/07/2015' WHERE idPersonal = ?", {ana});
    EXPECT_THROW(Calcula(), Fallo);
    EXPECT_NO_THROW(CalculaNomina(SemanaDel(6), {zoe}));
    Sql("UPDATE SUELDOS SET rSueldo = 'mil' WHERE 1 = 1");
    EXPECT_THROW(CalculaNomina(SemanaDel(6), {zoe}), Fallo);
}

}  // namespace
