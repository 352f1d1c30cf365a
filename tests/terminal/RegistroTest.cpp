/*
 * Checks what a person is told on registering and what REGISTRO then holds. The Frases tests call
 * the functions that make up the texts, without a database. The Registrar tests call
 * RegistraEnTerminal directly, with no form open: its result is empty for a code it refuses,
 * carries the number of the row and the notice otherwise, and an exception tells that the
 * registration was not stored.
 */
#include "PantallaDePrueba.h"
#include "terminal/Registro.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Frases, ElSaludoDependeDeLaClaseYDeLaHora) {
    using enum ClaseRegistro;
    // Hours are written as hhmm, so 1159 is 11:59. The return from lunch is tried on both sides of
    // noon and of 19:00, where its greeting changes.
    const std::tuple<ClaseRegistro, int, QString> casos[]{
        {Entrada, 800, "Bienvenido"},           {SalidaComida, 1400, "Buen Provecho"},
        {EntradaComida, 1159, "Buenos dias"},   {EntradaComida, 1200, "Buenas tardes"},
        {EntradaComida, 1859, "Buenas tardes"}, {EntradaComida, 1900, "Buenas noches"},
        {Salida, 1800, "Hasta luego"},          {Descanso, 800, "Hoy no debe trabajar"},
        {SinHorario, 800, "Revise su horario"}};
    for (const auto& [clase, hora, saludo] : casos) EXPECT_EQ(Saludo(clase, Hora(hora)), saludo);
}

TEST(Frases, ElRetardoSeDiceDesdeSuLimite) {
    gsRet = "R";
    gsFalta = "F";
    // The limits are the minutes for gsRet and for gsFalta, and each includes itself: 14 says
    // nothing, 15 does. A limit of zero does not apply, so 90 minutes with {15, 0} are still only
    // R.
    const std::tuple<int, Tolerancia, QString> casos[]{{14, {15, 45}, ""},
                                                       {15, {15, 45}, " usted ha llegado tarde R"},
                                                       {45, {15, 45}, " usted ha llegado tarde F"},
                                                       {20, {0, 45}, ""},
                                                       {90, {15, 0}, " usted ha llegado tarde R"},
                                                       {0, {0, 0}, ""}};
    for (const auto& [minutos, tolerancia, texto] : casos) {
        EXPECT_EQ(TextoDelAviso({}, minutos, tolerancia), texto) << minutos;
    }
}

class Registrar : public ConAmbosMotores {};
EN_AMBOS_MOTORES(Registrar);

TEST_P(Registrar, ElCodigoEsUnNumeroOUnaCredencialYNadaMas) {
    AltaEmpleado("7", "Sin", "Credencial");
    AltaEmpleado("", "Sin", "Número", {{"cPassword", "X9"}});
    AltaEmpleado("12", " Ana ", "O'Brien ", {{"cPassword", "30"}});
    AltaEmpleado("30", "Luis", "Mora");
    AltaEmpleado("40", "Sin", "Puesto", {{"idPuesto", 99}});

    // The empty code must match neither the employee without a credential nor the one without a
    // number. "12 " is refused too, as codes are not trimmed.
    for (const QString codigo : {"", " ", "\x01", "12 ", "40", "%", "' OR ''='", "1; DROP TABLE REGISTRO"}) {
        EXPECT_FALSE(RegistraEnTerminal(codigo, {})) << codigo;
    }
    EXPECT_THAT(Registros(), IsEmpty());

    // 30 is the credential of employee 12 and also the number of Luis. The credential wins, so the
    // row below carries 12.
    EXPECT_TRUE(RegistraEnTerminal("30", {}));
    PonLaHora(17, 50);
    EXPECT_TRUE(RegistraEnTerminal("7", {}));
    EXPECT_THAT(Registros(),
                ElementsAre("12|2015-03-02|800||0|E|Ana O'Brien", "7|2015-03-02|1750||0|S|Sin Credencial"));
}

TEST_P(Registrar, JuntaLosAvisosVigentesYElRetardoDeUnaEntrada) {
    // The space after the A must not keep it from matching the key in SUELDOS.
    AltaEmpleado("12", "Ana", "Peña", {{"cCveSueldo", "A "}});
    Sql("INSERT INTO SUELDOS(cCveSueldo, iMinRet, iMinFalta) VALUES ('A', 15, 45)");
    gsRet = "y es retardo";
    const auto aviso = [](const char* numero, const char* texto) {
        return Campos{{"cNumEmp", numero}, {"cAviso", texto}};
    };
    Publica("AVISOSPER", aviso("12", " Solo hoy "));
    Publica("AVISOSPER", aviso("12", "Todo el mes"), -30, 30);
    Publica("AVISOSPER", aviso("12", "Vencido"), -5, -1);
    Publica("AVISOSPER", aviso("12", "Futuro"), 1, 5);
    Publica("AVISOSPER", aviso("12", "Inactivo"), 0, 0, 0);
    Publica("AVISOSPER", aviso("13", "Ajeno"));

    // Exactly the 15 minutes of iMinRet, which already count as late.
    PonLaHora(8, 15);
    EXPECT_EQ(RegistraEnTerminal("12", LeeTolerancias())->aviso,
              " Solo hoy. Todo el mes usted ha llegado tarde y es retardo");
    // No longer an entry, so the lateness is left out while the notices stay.
    PonLaHora(14, 20);
    EXPECT_EQ(RegistraEnTerminal("12", LeeTolerancias())->aviso, " Solo hoy. Todo el mes");
}

TEST_P(Registrar, ElNumeroEsElDeSuPropiaFilaYUnoGastadoNoVuelve) {
    AltaEmpleado("12", "Ana", "Peña");
    const int gastado = GastaNumeroDeRegistro();
    EXPECT_THAT(Registros(), IsEmpty());
    // A number given by hand moves no sequence in PostgreSQL, so reading back the highest
    // idRegistro would return the row of 'otro'.
    if (GetParam() == Motor::PostgreSQL)
        Sql("INSERT INTO REGISTRO(idRegistro, cNumEmp) VALUES (500, 'otro')");

    const int propio = RegistraEnTerminal("12", {})->idRegistro;
    EXPECT_GT(propio, gastado);
    EXPECT_THAT(Consulta("SELECT cNumEmp FROM REGISTRO WHERE idRegistro = ?", {propio}), ElementsAre("12"));
}

TEST_P(Registrar, UnCommitFallidoNoEsUnRegistro) {
    AltaEmpleado("12", "Ana", "Peña");
    // A deferred constraint lets the insert through and fails the commit.
    Sql("CREATE TABLE PADRE(id integer PRIMARY KEY)");
    if (GetParam() == Motor::SQLite) {
        // The default of 1 points to a row that the empty PADRE does not have.
        Sql("ALTER TABLE REGISTRO ADD idPadre integer DEFAULT 1 REFERENCES PADRE DEFERRABLE INITIALLY "
            "DEFERRED");
        clsBDD una(gsConexion);
        clsBDD otra(gsConexion);
        for (clsBDD* bdd : {&una, &otra}) bdd->Escribe("PRAGMA foreign_keys = ON");
    } else {
        // Here idPuerta serves: a registration stores 0 in it, which PADRE lacks as well.
        Sql("ALTER TABLE REGISTRO ADD FOREIGN KEY (idPuerta) REFERENCES PADRE DEFERRABLE INITIALLY DEFERRED");
    }
    EXPECT_THROW(RegistraEnTerminal("12", {}), RegistroNoGuardado);
    EXPECT_THAT(Registros(), IsEmpty());
}

}  // namespace
