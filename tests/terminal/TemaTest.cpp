#include <QLabel>

#include "PantallaDePrueba.h"
#include "core/CodificaTexto.h"
#include "platform/files/Windows1252.h"

namespace {

class ConTema : public ConInstalacion, public PantallaDePrueba {
protected:
    // Lines are separated by ";".
    static void PonTema(QString texto) {
        EscribeArchivo("config.qtv", platform::toWindows1252(
                                         CodificaTexto(gsClaveTexto, texto.replace(';', "\r\n"), kCodifica)));
    }

    QWidget& Parte(const QString& nombre) const { return Control<QWidget>(*forma, nombre); }
    QColor Fondo(const QString& nombre) const { return Parte(nombre).palette().color(QPalette::Window); }
    QColor Tinta(const QString& nombre) const { return Parte(nombre).palette().color(QPalette::WindowText); }
    int Derecha(const QString& nombre) const { return Parte(nombre).x() + Parte(nombre).width(); }
};

TEST_F(ConTema, LoQueFaltaEsNegroVacioYOculto) {
    PonTema("[FECHA];CIUDAD=León,");
    Abre();
    EXPECT_EQ(Texto(*forma, "pnlFecha"), "León, 2 de Marzo del 2015. ");
    for (const char* nombre : {"pnlCabecera", "picEmpresa", "shaLinea", "pnlBarra", "pnlFecha", "pnlReloj",
                               "pnlMensajesTitulo", "pnlAnunciosTitulo"}) {
        EXPECT_EQ(Fondo(nombre), Qt::black) << nombre;
    }
    for (const char* nombre : {"imgTitulo", "imgLogo2", "imgLogo3", "lblEmpresa", "lblSlogan"}) {
        EXPECT_TRUE(Parte(nombre).isHidden()) << nombre;
    }
    EXPECT_EQ(Parte("picEmpresa").x(), 12);
}

TEST_F(ConTema, ElLogotipoSeCentraSiCabeYSiNoSeAjusta) {
    PonTema("[EMPRESA];XR=1800;[LOGOTIPO];MOSTRAR=01");
    const std::pair<QSize, QRect> casos[]{
        {{76, 73}, {22, 5, 76, 73}}, {{200, 60}, {0, 0, 120, 60}}, {{50, 300}, {0, 0, 50, 80}}};
    for (const auto& [natural, lugar] : casos) {
        PonImagen(kCarpetaCredenciales + "/LOGOTIPO.gif", natural);
        Abre();
        EXPECT_TRUE(Parte("imgTitulo").isVisible());
        EXPECT_EQ(Parte("imgTitulo").geometry(), lugar) << natural.width();
    }
}

TEST_F(ConTema, LoAlineadoALaDerechaSigueALaVentanaYElArchivoSeRelee) {
    PonImagen(kCarpetaCredenciales + "/logo3.gif", {30, 20});
    const QString tema =
        "[EMPRESA];XR=1500;TEXTO=Aceros;MOSTRAR=1.0;DERECHA=1;COLOR=255;FONDO=16711680;TAMANO=24;"
        "[SLOGAN];TEXTO=Calidad;MOSTRAR=2;[RELOJ];AMPM=&HFF00;"
        "[LOGO2];MOSTRAR=1;X=300;ANCHO=600;ALTO=450;AJUSTAR=7;DERECHA=1;"
        "[LOGO3];ANCHO=900;ALTO=900;DERECHA=1;";
    PonTema(tema + "MOSTRAR=1");
    Abre({1000, 700});
    EXPECT_EQ(Derecha("picEmpresa"), 1000);
    EXPECT_EQ(Parte("imgLogo2").geometry(), QRect(835, 0, 40, 30));
    EXPECT_EQ(Parte("imgLogo3").geometry(), QRect(792, 0, 30, 20));
    EXPECT_EQ(Derecha("lblEmpresa"), 792 - 13);
    EXPECT_EQ(Parte("lblEmpresa").font().pixelSize(), 32);
    EXPECT_TRUE(Parte("lblSlogan").isHidden());
    EXPECT_EQ(Tinta("lblEmpresa"), Qt::red);
    EXPECT_EQ(Fondo("picEmpresa"), Qt::blue);
    EXPECT_EQ(Tinta("lblAMPM"), Qt::green);

    PonTema(tema);
    forma->resize(900, 700);
    EXPECT_EQ(Derecha("lblEmpresa"), 735 - 13);
    forma->resize(466, 700);
    EXPECT_EQ(Derecha("picEmpresa"), 900);
}

TEST_F(ConTema, UnTextoLargoNoSeMeteBajoLosLogotiposNiSaleDeLaBanda) {
    PonImagen(kCarpetaCredenciales + "/LOGO3.GIF", {30, 20});
    const QString largo = "Comercializadora Internacional de Alimentos y Bebidas del Bajío, S.A. de C.V.";
    PonTema("[EMPRESA];XR=1500;X=100;TAMANO=20;MOSTRAR=1;TEXTO=" + largo +
            ";[SLOGAN];X=100;Y=600;TAMANO=14;MOSTRAR=1;TEXTO=Calidad;"
            "[LOGO3];MOSTRAR=1;X=18000;ANCHO=900;ALTO=900;AJUSTAR=1");
    // Window width, the letters' size (0: between the two) and whether the whole name shows.
    const std::tuple<int, int, bool> casos[]{{1600, 27, true}, {900, 0, true}, {500, 14, false}};
    for (const auto& [ancho, pixeles, entero] : casos) {
        Abre({ancho, 700});
        const auto& empresa = Control<QLabel>(*forma, "lblEmpresa");
        const int fin = std::min(Parte("imgLogo3").x(), Parte("picEmpresa").width()) - 13;
        EXPECT_LE(Derecha("lblEmpresa"), fin) << ancho;
        if (pixeles > 0) {
            EXPECT_EQ(empresa.font().pixelSize(), pixeles) << ancho;
        } else {
            EXPECT_THAT(empresa.font().pixelSize(), testing::AllOf(testing::Gt(14), testing::Lt(27)));
        }
        EXPECT_EQ(empresa.text() == largo, entero) << empresa.text().toStdString();
        EXPECT_TRUE(empresa.text().startsWith("Comercializadora")) << ancho;
        // The short one keeps its size.
        EXPECT_EQ(Parte("lblSlogan").font().pixelSize(), 19);
    }
}

}  // namespace
