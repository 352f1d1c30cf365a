#include "PantallaDePrueba.h"
#include "platform/fingerprint/SensorLink.h"
#include "support/SensorVirtual.h"
#include "terminal/formMain.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kNoCorresponde = "Bienvenido|Su huella NO corresponde|con su clave de empleado|";

class TerminalConHuella : public ConInstalacion, protected PantallaDePrueba {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        giVoz = 1;
        // Whose badge code is Ana's number, and who must never get her registrations.
        AltaEmpleado("5", "Eva", "Paz", {{"cPassword", "12"}, {"iChecaConClave", 1}});
        AltaEmpleado("12", "Ana", "Ruiz", {{"idHuella", sensor.Enrola(Dedo(1))}, {"cPassword", "GAFETE"}});
        luis = AltaEmpleado("30", "Luis", "Mora", {{"iChecaConClave", 2}});
    }

    void AbreEn(const QString& modo) {
        gsOpera = modo;
        Abre();
    }
    void EnElDialogo(const QImage& dedo) {
        guion.Dialogo("formMain", [this, dedo](QWidget&) { sensor.Pon(dedo); });
    }
    bool AvisaDelEscaner() {
        const auto cajas = forma->findChildren<QMessageBox*>();
        return std::ranges::any_of(cajas, [](QMessageBox* caja) {
            return caja->isVisible() && caja->text() == "Error al inicializar el escáner.";
        });
    }
    static QStringList Checaron() { return Consulta("SELECT cNumEmp FROM REGISTRO ORDER BY idRegistro"); }

    SensorVirtual sensor;
    int luis = 0;
};

TEST_F(TerminalConHuella, AlAbrirConciliaLasHuellas) {
    sensor.Enrola(Dedo(2));
    Sql("UPDATE PERSONAL SET idHuella = 99 WHERE cNumEmp = '30'");
    AbreEn("T");
    EXPECT_THAT(HuellasGuardadas(), ElementsAre(1));
    EXPECT_THAT(Consulta("SELECT idHuella FROM PERSONAL ORDER BY idPersonal"), ElementsAre("0", "1", "0"));
}

TEST_F(TerminalConHuella, ClaveYHuellaRegistraSoloAlDuenoDelDedo) {
    AbreEn("TH");
    EnElDialogo(Dedo(2));
    Pasa("12");
    EXPECT_EQ(Panel(), kNoCorresponde + "Verifique en las oficinas.");
    EXPECT_THAT(voz.Dicho(3),
                ElementsAre("Por favor, coloque su dedo sobre el escaner", "Su huella es diferente",
                            "Su huella no corresponde a su clave de empleado"));
    Tic("tmrDatos");

    guion.Dialogo("formMain", [&](QWidget&) {
        EXPECT_EQ(Panel(), "Bienvenido|Por favor,|Coloque su dedo sobre el escáner.|");
        EXPECT_FALSE(Control<QTimer>(*forma, "tmrDatos").isActive());
    });
    Pasa("12");
    EXPECT_EQ(voz.Dicho(6).value(4), "Su huella no fue identificada");

    // A poor finger is compared without any box; someone without a template can only give up.
    EnElDialogo(DedoMalo());
    Pasa("30");
    EXPECT_EQ(Panel(), kNoCorresponde);
    Pasa("GAFETE");
    EXPECT_EQ(Panel(), kNoCorresponde + "Verifíque en las oficinas.");
    EXPECT_THAT(Checaron(), IsEmpty());

    EnElDialogo(DedoMovido(1));
    Pasa("12");
    EXPECT_EQ(Panel(), "Bienvenido|Ana Ruiz|12: Operador|");
    Pasa("5");
    EXPECT_THAT(Checaron(), ElementsAre("12", "5"));
}

TEST_F(TerminalConHuella, ElSiguienteCodigoRelevaAQuienAbandonaElDialogo) {
    AbreEn("TH");
    // Luis walks away. Ana comes next and is asked for her own finger.
    guion.Dialogo("formMain", [](QWidget& dialogo) {
        QTest::keyClicks(&dialogo, "\r");
        EXPECT_TRUE(dialogo.isVisible());
        QTest::keyClicks(&dialogo, "12\r");
    });
    EnElDialogo(DedoMovido(1));
    Pasa("30");
    ASSERT_TRUE(QTest::qWaitFor([] { return !Checaron().isEmpty(); }, 60'000));
    EXPECT_EQ(voz.Dicho(2).value(1), "Por favor, coloque su dedo sobre el escaner");

    // Eva, who needs no finger, scans while Ana's, already matched, is still on the sensor.
    guion.Dialogo("formMain", [&](QWidget& dialogo) {
        QObject::connect(dialogo.findChild<LectorHuellas*>(), &LectorHuellas::imageAcquired, &dialogo,
                         [&] { QTest::keyClicks(&dialogo, "5\r"); });
        ASSERT_TRUE(QTest::qWaitFor([] { return platform::SensorLink::instance().isReady(); }, 60'000));
        sensor.Envia(DedoMovido(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.isHidden(); }, 60'000));
    });
    Pasa("12");
    ASSERT_TRUE(QTest::qWaitFor([] { return Checaron().size() == 3; }, 60'000));
    EXPECT_THAT(Checaron(), ElementsAre("12", "12", "5"));
}

TEST_F(TerminalConHuella, SoloHuellaContestaCadaDedo) {
    AbreEn("H");
    sensor.Enrola(Dedo(3));
    const std::pair<QImage, QString> casos[]{
        {ImagenEnBlanco(), "Error del escáner.|-997|"},
        {ImagenDeRuido(), "Error del escáner.|-997|"},
        {Dedo(2), "Su huella no fue reconocida.||"},
        {DedoMovido(3), "Usted no se encuentra|registrado en el Sistema.|Verifíque en las oficinas."},
        {DedoMovido(1), "Ana Ruiz|12: Operador|"}};
    for (const auto& [dedo, lineas] : casos) {
        sensor.Pon(dedo);
        EXPECT_EQ(Panel(), "Bienvenido|" + lineas);
    }
    EXPECT_EQ(voz.Dicho(3).mid(1, 2),
              QStringList({"Error en el escáner de huellas", "Su huella no fue reconocida"}));

    for (const char* codigo : {"12", "30", "GAFETE", "5"}) Pasa(codigo);
    EXPECT_THAT(Checaron(), ElementsAre("12", "5"));
}

TEST_F(TerminalConHuella, ReconoceLoQueSeEnrolaMientrasEstaAbierto) {
    AbreEn("H");
    // The dialog has the sensor to itself: Ana's finger does not register her.
    EnElDialogo(DedoMovido(1));
    EXPECT_FALSE(PideHuella(nullptr, 0).value().nueva);
    EnElDialogo(Dedo(2));
    ConfirmaHuella(luis, PideHuella(nullptr, 0).value(), 0);
    EXPECT_THAT(Checaron(), IsEmpty());

    sensor.Pon(DedoMovido(2));
    sensor.Pon(DedoMovido(1));
    EXPECT_THAT(Checaron(), ElementsAre("30", "12"));

    clsBDD(gsConexionHuellas).Escribe("DELETE FROM enroll WHERE ID = 1");
    sensor.Pon(DedoMovido(1));
    EXPECT_EQ(Texto(*forma, "pnlNombre"), "Su huella no fue reconocida.");
}

TEST_F(TerminalConHuella, SinSensorLoDiceYSigueRegistrandoClaves) {
    sensor.Desconecta();
    AbreEn("H");
    ASSERT_TRUE(QTest::qWaitFor([&] { return AvisaDelEscaner(); }, 60'000));
    Pasa("5");
    sensor.Conecta();
    sensor.Pon(DedoMovido(1));

    sensor.Desconecta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return AvisaDelEscaner(); }, 60'000));
    sensor.Conecta();
    sensor.Pon(Dedo(2));
    EXPECT_FALSE(AvisaDelEscaner());
    EXPECT_THAT(Checaron(), ElementsAre("5", "12"));
}

TEST_F(TerminalConHuella, SinLaBaseDeHuellasNadiePierdeLaSuya) {
    gsConexionHuellas = "DSN=NoExiste";
    AbreEn("H");
    ASSERT_TRUE(QTest::qWaitFor([&] { return AvisaDelEscaner(); }, 60'000));
    Pasa("5");
    EXPECT_THAT(Checaron(), ElementsAre("5"));
    EXPECT_THAT(Consulta("SELECT idHuella FROM PERSONAL WHERE cNumEmp = '12'"), ElementsAre("1"));
}

}  // namespace
