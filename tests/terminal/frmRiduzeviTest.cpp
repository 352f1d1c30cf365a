#include <QLabel>
#include <QMessageBox>
#include <QTcpServer>

#include "PantallaDePrueba.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const QString kAna = "Bienvenido|Ana Peña|12: Operador|";
const QString kNoGuardado =
    "Su registro NO se guardó|No se logró guardar su registro.|Inténtelo de nuevo.|Si continúa, avise en las "
    "oficinas.";

class Terminal : public ConInstalacion, public PantallaDePrueba {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        AltaEmpleado("12", "Ana", "Peña", {{"cPassword", "G12"}, {"cCveSueldo", "A"}});
        Sql("INSERT INTO SUELDOS(cCveSueldo, iMinRet, iMinFalta) VALUES ('A', 15, 45)");
    }

    // Its "photo" holds its arguments.
    static void InstalaProgramaDeFotos() {
        giWebCam = 1;
        EscribeArchivo("programa de fotos",
                       "#!/bin/sh\nprintf %s \"$*\" >\"$3.tmp\" && mv \"$3.tmp\" \"$3\"\n");
        QFile::setPermissions(Ruta("programa de fotos"), QFile::ReadOwner | QFile::ExeOwner);
    }

    static QByteArray Foto(int idRegistro) {
        const QString foto = kCarpetaWebcam + QString("/%1.jpg").arg(idRegistro);
        std::ignore = QTest::qWaitFor([&] { return QFile::exists(Ruta(foto)); }, 30'000);
        return LeeArchivo(foto);
    }

    bool HayFoto() const { return !Control<QLabel>(*forma, "imgFoto").pixmap().isNull(); }
    bool Visible(const QString& nombre) const { return Control<QWidget>(*forma, nombre).isVisible(); }

    QMessageBox* Caja() const {
        for (auto* caja : forma->findChildren<QMessageBox*>()) {
            if (caja->isVisible()) return caja;
        }
        return nullptr;
    }
};

TEST_F(Terminal, RegistraSaludaYDespuesLimpiaTodoMenosElSaludo) {
    PonImagen(kCarpetaFotos + "/12.JPG", {90, 120});
    Abre();
    PonLaHora(18, 2);
    Pasa("G12");
    EXPECT_THAT(Registros(), ElementsAre("12|2015-03-02|1802||0|S|Ana Peña"));
    EXPECT_EQ(Panel(), "Hasta luego|Ana Peña|12: Operador|");
    EXPECT_EQ(Texto(*forma, "txtEntrada"), "");
    EXPECT_TRUE(HayFoto());
    EXPECT_FALSE(Visible("pnlAviso"));

    Pasa("");
    EXPECT_EQ(Panel(),
              "Hasta luego|Usted no se encuentra|registrado en el Sistema.|Verifíque en las oficinas.");
    EXPECT_THAT(Registros(), SizeIs(1));

    Tic("tmrDatos");
    EXPECT_EQ(Panel(), "Hasta luego|||");
    EXPECT_FALSE(HayFoto());
}

TEST_F(Terminal, HablaYMuestraLosAvisos) {
    Publica("AVISOSPER", {{"cNumEmp", "12"}, {"cAviso", "¿Vendrá <b>mañana, Agüero?"}});
    gsFalta = "¡falta!";
    Abre();
    Pasa("99");
    giVoz = 1;
    PonLaHora(9, 5);
    Pasa("12");
    Pasa("99");
    EXPECT_THAT(voz.Dicho(3),
                ElementsAre("Bienvenido Ana son las 9 horas con 5 minutos ",
                            "usted cuenta con avisos. VENDRA BMAÑANA, AGUERO USTED HA LLEGADO TARDE FALTA",
                            "Usted no se encuentra registrado en el sistema."));
    EXPECT_EQ(Texto(*forma, "pnlTexto"), " ¿Vendrá <b>mañana, Agüero? usted ha llegado tarde ¡falta!");
    EXPECT_TRUE(Visible("pnlAviso"));
    EXPECT_EQ(Control<QTimer>(*forma, "tmrAviso").interval(), 8000);
    Tic("tmrAviso");
    EXPECT_FALSE(Visible("pnlAviso"));
}

TEST_F(Terminal, ElSiguienteEmpleadoNoHeredaElAvisoDelAnterior) {
    AltaEmpleado("13", "Luis", "Mora");
    Publica("AVISOSPER", {{"cNumEmp", "12"}, {"cAviso", "Pase a nóminas"}});
    Abre();
    Pasa("12");
    EXPECT_TRUE(Visible("pnlAviso"));
    Pasa("13");
    EXPECT_FALSE(Visible("pnlAviso"));
}

TEST_F(Terminal, CadaFotoLlevaSuPropioNumero) {
    InstalaProgramaDeFotos();
    Abre();
    Pasa("99");
    giEspera = 7;
    Pasa("12");
    EXPECT_EQ(Foto(1), "0 0 wroot/riduzevi/webcam/1.jpg");
    EXPECT_EQ(Foto(2), "0 1 wroot/riduzevi/webcam/2.jpg");
    EXPECT_THAT(Consulta("SELECT idRegistro FROM REGISTRO"), ElementsAre("2"));
    EXPECT_EQ(giEspera, 1);
}

TEST_F(Terminal, NiLasFotosNiSuProgramaImpidenUnRegistro) {
    AltaEmpleado("../ajena", "Luis", "Mora");
    PonImagen("wroot/riduzevi/ajena.jpg", {10, 10});
    EscribeArchivo(kCarpetaFotos + "/12.jpg", "\xFF\xD8 rota");
    giWebCam = 1;
    Abre();
    for (const char* codigo : {"../ajena", "12"}) {
        Pasa(codigo);
        EXPECT_FALSE(HayFoto()) << codigo;
    }
    EXPECT_EQ(Panel(), kAna);
    EXPECT_THAT(Registros(), SizeIs(2));
}

TEST_F(Terminal, SiLaFilaNoSeGuardaLoDiceEnLugarDeSaludar) {
    InstalaProgramaDeFotos();
    giVoz = 1;
    RechazaEscrituras("REGISTRO");
    Abre();
    Pasa("12");
    EXPECT_EQ(Panel(), kNoGuardado);
    EXPECT_FALSE(Caja());
    EXPECT_THAT(voz.Dicho(1),
                ElementsAre("Error al intentar registrar la entrada: 12\r\n23: El archivo tiene un "
                            "disparador o una vista que este sistema no creó: rechaza_REGISTRO_INSERT."));
    Tic("tmrDatos");
    EXPECT_EQ(Panel(), "|||");

    Sql("DROP TRIGGER rechaza_REGISTRO_INSERT");
    Pasa("12");
    EXPECT_EQ(Panel(), kAna);
    Foto(1);
    EXPECT_THAT(QDir(Ruta(kCarpetaWebcam)).entryList(QDir::Files), ElementsAre("1.jpg"));
}

TEST_F(Terminal, TrasUnaCaidaElSiguienteCodigoCierraLasCajasYSeRegistraConVozYFoto) {
    InstalaProgramaDeFotos();
    giVoz = 1;
    Abre();
    const QString base = Ruta("riduzevi.db");
    ASSERT_TRUE(QFile::rename(base, base + ".lejos"));
    Pasa("12");
    EXPECT_EQ(Panel(), kNoGuardado);
    ASSERT_TRUE(Caja());
    const QString causa = Caja()->text();
    EXPECT_THAT(causa.toStdString(), HasSubstr("No se logró abrir la base de datos"));

    Pasa("");
    ASSERT_TRUE(Caja());
    EXPECT_EQ(Caja()->windowTitle(), "Atención");
    EXPECT_THAT(Caja()->text().toStdString(), HasSubstr("conectada.\r\n\r\n" + causa.toStdString()));

    // Still down: this code gets its own answer.
    Tic("tmrDatos");
    Pasa("12");
    EXPECT_EQ(Panel(), kNoGuardado);
    ASSERT_TRUE(Caja());

    ASSERT_TRUE(QFile::rename(base + ".lejos", base));
    Pasa("G12");
    EXPECT_FALSE(Caja());
    EXPECT_EQ(Panel(), kAna);
    EXPECT_THAT(Registros(), SizeIs(1));
    EXPECT_THAT(voz.Dicho(1).join('|').toStdString(), testing::StartsWith("Bienvenido Ana"));
    EXPECT_EQ(Foto(1), "0 0 wroot/riduzevi/webcam/1.jpg");
}

TEST_F(Terminal, AbiertoSinBaseDeDatosSeReponeSolo) {
    const QString base = Ruta("riduzevi.db");
    ASSERT_TRUE(QFile::rename(base, base + ".lejos"));
    Abre();
    ASSERT_TRUE(QFile::rename(base + ".lejos", base));
    PonLaHora(8, 20);
    Pasa("12");
    EXPECT_EQ(Panel(), kAna);
    EXPECT_TRUE(Visible("pnlAviso"));
    Tic("tmrDatos");
}

TEST_F(Terminal, ElRelojParpadeaYLosIntervalosVienenDeConfig) {
    gsCiudad = "Ciudad";
    FijaReloj(QDateTime(QDate(2015, 3, 9), QTime(21, 5)));
    Sql("UPDATE CONFIG SET cValor = '2.5 s' WHERE cClave = 'AVISOS'");
    Sql("DELETE FROM CONFIG WHERE cClave IN ('SEGREG', 'MENSAJ')");
    Abre();
    const auto reloj = [&] { return Texto(*forma, "pnlReloj") + Texto(*forma, "lblAMPM"); };
    EXPECT_EQ(Texto(*forma, "pnlFecha"), "Ciudad 9 de Marzo del 2015. ");
    EXPECT_EQ(reloj(), "09 05PM");
    Tic("tmrReloj");
    EXPECT_EQ(reloj(), "09:05PM");
    PonLaHora(0, 7);
    Tic("tmrReloj");
    EXPECT_EQ(reloj(), "12 07AM");

    Pasa("12");
    EXPECT_EQ(Control<QTimer>(*forma, "tmrAvisos").interval(), 2500);
    EXPECT_FALSE(Control<QTimer>(*forma, "tmrMensajes").isActive());
    EXPECT_FALSE(Control<QTimer>(*forma, "tmrDatos").isActive());
}

TEST_F(Terminal, NiTeclasNiClicsLeQuitanElFocoALaEntrada) {
    Abre();
    for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Down}) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
    }
    for (QLabel* etiqueta : forma->findChildren<QLabel*>()) QTest::mouseClick(etiqueta, Qt::LeftButton);
    Pasa("12");
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(Panel(), kAna);
}

TEST_F(Terminal, UnModoDesconocidoNoRegistra) {
    gsOpera = "X";
    Abre();
    Pasa("12");
    EXPECT_THAT(Registros(), IsEmpty());
    EXPECT_EQ(Texto(*forma, "txtEntrada"), "");
}

TEST_F(Terminal, ConElPuertoOcupadoLoDiceYSigueRegistrando) {
    QTcpServer otro;
    ASSERT_TRUE(otro.listen());
    puerto = otro.serverPort();
    Abre();
    EXPECT_TRUE(Visible("lblMovil"));
    Pasa("12");
    EXPECT_EQ(Panel(), kAna);
}

TEST_F(Terminal, HayUnSoloTerminalYElDobleClicLoCierraConSuPuerto) {
    giPuertoWeb = 0;
    const QPointer abierto = AbreTerminal();
    EXPECT_TRUE(abierto->isMaximized());
    EXPECT_EQ(AbreTerminal(), abierto);
    const auto& servidor = Control<QTcpServer>(*abierto, "wsWeb");
    EXPECT_TRUE(servidor.isListening());
    EXPECT_TRUE(Control<QWidget>(*abierto, "lblMovil").isHidden());

    QTest::mouseDClick(&Control<QWidget>(*abierto, "imgTitulo"), Qt::LeftButton);
    EXPECT_FALSE(servidor.isListening());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !abierto; }, 30'000));
    EXPECT_TRUE(AbreTerminal()->isVisible());
}

}  // namespace
