#include <QTest>

#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"
#include "support/SensorVirtual.h"
#include "terminal/formMain.h"

namespace {

const QString kMala = "La huella fue de mala calidad, por favor repítala";
const QString kRegular =
    "La calidad fue regular, le sugerimos reintentar hasta que tenga una huella excelente.\n\n"
    "¿Desea registrarla como buena?";

class DialogoDeHuella : public ConInstalacion {
protected:
    void Abre(const QString& peticion) {
        gsParametro = peticion;
        forma = std::make_unique<formMain>();
        forma->show();
    }
    QString Mensajes() const { return Texto(*forma, "lblMensaje1") + '|' + Texto(*forma, "lblMensaje2"); }
    QStringList Eventos() const {
        QStringList eventos;
        const auto& lista = Control<QListWidget>(*forma, "lbLog");
        for (int i = 0; i < lista.count(); ++i) eventos << lista.item(i)->text();
        return eventos;
    }

    SensorVirtual sensor;
    Guion guion;
    std::unique_ptr<formMain> forma;
};

TEST_F(DialogoDeHuella, ContestaCadaPeticion) {
    clsBDD(gsConexionHuellas).Inserta("enroll", {{"ID", 40'000}, {"template", sensor.Plantilla(Dedo(1))}});
    const QString agregar = "Agregar Huella";
    const QString comparar = "Comparación de Huella";
    const struct {
        QString peticion;
        int dedo;
        QString titulo, mensajes, respuesta;
        bool seCierra;
    } casos[]{
        {"", 1, "Identificar Huella", "OK|PERSONA REGISTRADA.", "40000", false},
        {"", 2, "Identificar Huella", "NO SE ENCONTRÓ LA HUELLA.|", "0", true},
        {"AGREGAR", 1, agregar, "YA SE ENCUENTRA REGISTRADA.|", "=,40000", true},
        {"AGREGAR-", 2, agregar, "LA PERSONA HA SIDO.|AGREGADA EN EL IDE=40001", "+,40001", true},
        {"AGREGAR-40000", 2, agregar, "YA SE ENCUENTRA REGISTRADA.|", "=,40001", true},
        {"AGREGAR-40000", 1, agregar, "LA PERSONA HA SIDO.|AGREGADA EN EL IDE=40002", "+,40002", true},
        {"40000", 1, comparar, "OK.|PERSONA IDENTIFICADA.", "1", true},
        {"40000", 2, comparar, "NO COINCIDE LA HUELLA|IDENTIFICACION INCORRECTA.", "0", true},
        {"0", 1, comparar, "E R R O R|Code: -998", "ERROR,Codigo número: -998", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.peticion.toStdString());
        Abre(caso.peticion);
        EXPECT_EQ(Texto(*forma, "pnlTitulo"), caso.titulo);
        EXPECT_EQ(Mensajes(), "Coloque el dedo|sobre el scanner.");
        sensor.Pon(DedoMovido(caso.dedo));
        EXPECT_EQ(Mensajes(), caso.mensajes);
        EXPECT_EQ(forma->isHidden(), caso.seCierra);
        forma->close();
        EXPECT_EQ(gsParametro, caso.respuesta);
    }
    EXPECT_EQ(HuellasGuardadas(), QList({40'000, 40'001, 40'002}));
}

TEST_F(DialogoDeHuella, InsisteHastaTenerUnaHuellaQueSirva) {
    Abre("AGREGAR");
    sensor.Pon(ImagenEnBlanco());
    sensor.Pon(ImagenDeRuido());
    EXPECT_EQ(Eventos().count("No se encontró la plantilla de la huella. (Error:-108)"), 2);
    guion.Atencion(kMala).Pregunta("Huella regular", kRegular, QMessageBox::No);
    sensor.Pon(DedoMalo());
    EXPECT_EQ(Texto(*forma, "lblCalidad"), "Mala, Repetir");
    sensor.Pon(DedoRegular());
    Retrata(*forma);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_THAT(HuellasGuardadas(), testing::IsEmpty());

    guion.Pregunta("Huella regular", kRegular, QMessageBox::Yes);
    sensor.Pon(DedoRegular());
    EXPECT_TRUE(forma->isHidden());
    EXPECT_EQ(gsParametro, "+,1");
}

TEST_F(DialogoDeHuella, AvisaCuandoNoPuedeGuardar) {
    clsBDD(gsConexionHuellas)
        .Escribe("CREATE TRIGGER lleno BEFORE INSERT ON enroll BEGIN SELECT RAISE(ABORT, 'lleno'); END");
    Abre("AGREGAR");
    sensor.Pon(Dedo(1));
    Retrata(*forma, "formMain-error");
    EXPECT_EQ(Mensajes(), "ERROR|NO SE LOGRO REGISTRAR LA HUELLA.");
    EXPECT_EQ(gsParametro, "ERROR,No se logró registrar la huella en el sistema.");
    EXPECT_FALSE(forma->Enrolada());
}

TEST_F(DialogoDeHuella, DiceQueNoHaySensorYLoUsaCuandoLlega) {
    sensor.Desconecta();
    Abre("AGREGAR");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Eventos().isEmpty(); }, 60'000));
    Retrata(*forma, "formMain-sin-sensor");
    sensor.Conecta();
    sensor.Pon(Dedo(1));
    EXPECT_EQ(Eventos().replaceInStrings("Virtual image device for debugging", "S"),
              QStringList({"Error mientras se conectaba el sensor. (Error:-201)",
                           "**GrFingerX Inicializado Correctamente**", "SensorPlug: S. Event: Plugged.",
                           "Sensor FingerDown: S. Event: Finger Placed.",
                           "Sensor ImageAcquired: S. Event: Image captured.",
                           "Template extracted successfully. High quality.", "Fingerprint not Found.",
                           "Sensor FingerUp: S. Event: Finger removed."}));
}

TEST_F(DialogoDeHuella, PideHuellaDaLaRespuestaYConservaLaAnterior) {
    const int anterior = sensor.Enrola(Dedo(1));
    guion.Dialogo("formMain", [](QWidget&) {});
    EXPECT_FALSE(PideHuella(nullptr, anterior));
    EXPECT_EQ(gsParametro, "");

    for (const bool nueva : {true, false}) {
        guion.Dialogo("formMain", [&](QWidget&) { sensor.Pon(nueva ? Dedo(1) : DedoMovido(1)); });
        const HuellaLeida leida = PideHuella(nullptr, anterior).value();
        EXPECT_EQ(leida.numero, anterior + 1);
        EXPECT_EQ(leida.nueva, nueva);
        EXPECT_EQ(leida.plantilla, sensor.Plantilla(Dedo(1)));
    }
    EXPECT_EQ(HuellasGuardadas(), QList({anterior, anterior + 1}));
}

}  // namespace
