/*
 * Checks how the texts on the terminal take turns, get their colours and fit their labels.
 * Rotacion and TintaLegible are first tried on their own. The Cartelera tests then publish rows,
 * open the real form and read its labels by object name. Abre mutes the form's timers, so a turn
 * passes only when a test calls Tic.
 */
#include <QLabel>

#include "PantallaDePrueba.h"
#include "core/Arranque.h"
#include "terminal/Estilo.h"
#include "terminal/Rotacion.h"
#include "terminal/Rotulo.h"
#include "terminal/TintaLegible.h"

namespace {

using testing::ElementsAre;

// The first row shown in each of the successive turns. With indice at -1 the first turn starts at
// row 0.
std::vector<int> Inicios(int filas, int etiquetas, int turnos, int indice = -1) {
    Rotacion rotacion(indice, filas, etiquetas);
    std::vector<int> inicios;
    while (turnos-- > 0) inicios.push_back(rotacion.Avanza(etiquetas));
    return inicios;
}

TEST(Rotacion, AvanzaUnaFilaMasQueLasEtiquetasSalvoQueAsiSaltaraAlguna) {
    // The step is 3, one more than the labels: 0, 3, 6 % 5 = 1, 4, 7 % 5 = 2, and 5 % 5 = 0 again.
    EXPECT_THAT(Inicios(5, 2, 6), ElementsAre(0, 3, 1, 4, 2, 0));
    EXPECT_THAT(Inicios(3, 3, 4), ElementsAre(0, 1, 2, 0));
    // A step of 3 over 3 rows would stay at row 0, so the step falls back to 2: 0, 2, 4 % 3 = 1.
    EXPECT_THAT(Inicios(3, 2, 4), ElementsAre(0, 2, 1, 0));
    // A step of 3 would alternate between 0 and 3, and two labels would then never show rows 2 and
    // 5. With 2 they all get their turn.
    EXPECT_THAT(Inicios(6, 2, 4), ElementsAre(0, 2, 4, 0));
    // Reopened after rows were removed.
    EXPECT_THAT(Inicios(2, 2, 2, 40), ElementsAre(0, 1));
}

TEST(Rotacion, TodaFilaTieneSuTurnoAunqueNoQuepanLasEtiquetas) {
    for (const int etiquetas : {2, 3, 5, 9, 16, 25}) {
        for (int filas = etiquetas; filas <= 80; ++filas) {
            // How many of the labels are seen. With just one, as many turns as rows suffice only
            // if each turn starts at a different row.
            for (const int vistas : {1, etiquetas / 2, etiquetas}) {
                int indice = -1;
                Rotacion rotacion(indice, filas, etiquetas);
                QSet<int> mostradas;
                for (int turno = 0; turno < filas; ++turno) {
                    const int primera = rotacion.Avanza(vistas);
                    // The labels go on from the last row to the first: of 5 rows, two labels
                    // starting at 4 show 4 and 0.
                    for (int i = 0; i < vistas; ++i) mostradas << (primera + i) % filas;
                }
                ASSERT_EQ(mostradas.size(), filas) << etiquetas << " labels, " << vistas << " seen";
            }
        }
    }
}

TEST(TintaLegible, SoloCambiaLoQueNoSeLeeriaPorFaltaDeUnColor) {
    // The button face colour plays the part of one that nobody chose. It is replaced as ink on
    // yellow but kept on dark blue, where it can be read. Yellow on white stays, however faint,
    // while black on black turns white.
    const QColor sinElegir = platform::systemColor(platform::SystemColor::ButtonFace);
    const struct {
        QColor tinta, fondo, esperada;
    } casos[]{{sinElegir, Qt::yellow, kAzulMarino}, {Qt::white, sinElegir, kAzulMarino},
              {Qt::black, Qt::black, Qt::white},    {sinElegir, Qt::darkBlue, sinElegir},
              {Qt::red, sinElegir, Qt::red},        {Qt::yellow, Qt::white, Qt::yellow}};
    for (const auto& [tinta, fondo, esperada] : casos) {
        EXPECT_EQ(TintaLegible(tinta, fondo), esperada) << tinta.name() << " on " << fondo.name();
    }
}

class Cartelera : public ConAmbosMotores, public PantallaDePrueba {
protected:
    // Several labels share one name. Those on show count even when empty, so the result also tells
    // how many there are.
    QStringList Visibles(const QString& nombre) const {
        QStringList textos;
        for (const QLabel* etiqueta : forma->findChildren<QLabel*>(nombre)) {
            if (etiqueta->isVisible()) textos << etiqueta->text();
        }
        return textos;
    }

    QColor Color(const QString& nombre, QPalette::ColorRole papel) const {
        return Control<QWidget>(*forma, nombre).palette().color(papel);
    }
};
EN_AMBOS_MOTORES(Cartelera);

TEST_P(Cartelera, SinTextosExplicaCadaEspacioYSigueDondeIbaAlReabrir) {
    EligeLineasDelTerminal(9600);
    // Its window ended yesterday, so the notices must count as having no text.
    Publica("AVISOS", {{"cAviso", "Vencido"}}, -3, -1);
    // The terminal has to open with its explanations even when a table is missing.
    Sql("DROP TABLE NOTICIAS");
    const QString aviso = "Utilice este espacio para mostrar avisos para su personal.";
    Abre();
    EXPECT_EQ(Texto(*forma, "pnlTitulo"), "Título de la noticia de portada.");
    EXPECT_EQ(Texto(*forma, "lblTitAnun"), "TITULO");
    EXPECT_EQ(Visibles("lblMensaje").size(), 9);
    EXPECT_THAT(Visibles("lblAviso"), ElementsAre(aviso, ""));
    Tic("tmrAvisos");
    EXPECT_THAT(Visibles("lblAviso"), ElementsAre("", aviso));
    // Takes the explanation on from the second label. A terminal that started over on reopening
    // would show it in the first, as the first Abre did.
    Tic("tmrAvisos");
    Abre();
    EXPECT_THAT(Visibles("lblAviso"), ElementsAre("", aviso));
}

TEST_P(Cartelera, MuestraLosTextosDeHoyConSusColoresYLasImagenesQueSeDejanLeer) {
    // A file that exists but cannot be decoded; the story that names it must still show its title
    // and colours.
    EscribeArchivo(kCarpetaImagenes + "/rota.png", "no es una imagen");
    PonImagen(kCarpetaImagenes + "/bici.png", {40, 30});
    Publica("NOTICIAS",
            {{"cTitulo", "Primera"}, {"iFondo", 0xFF0000}, {"iTexto", 255}, {"cImagen", "rota.png"}});
    Publica("NOTICIAS", {{"cTitulo", "Segunda"}});
    Publica("AVISOS", {{"cAviso", "Casco"}, {"cColorTexto", "65535"}, {"cColorFondo", "255"}});
    Publica("MENSAJES", {{"cMensaje", "Hola"}, {"cColorTexto", "rojo"}});
    // The image name has spaces around it and capitals that the file lacks, and must be found all
    // the same.
    Publica("ANUNCIOS", {{"cTitulo", "Bici"}, {"iFondo", 65280}, {"cImagen", " BICI.png "}});
    Publica("ANUNCIOS", {{"cTitulo", "Casa"}, {"cImagen", "falta.png"}});
    Abre();
    EXPECT_EQ(Texto(*forma, "pnlTitulo"), "Primera");
    // Colour numbers keep red in the lowest byte: 255 is red, 65280 green, 65535 yellow and
    // 0xFF0000 blue.
    EXPECT_EQ(Color("pnlTitulo", QPalette::Window), Qt::blue);
    EXPECT_EQ(Color("pnlContenido", QPalette::WindowText), Qt::red);
    EXPECT_EQ(Color("lblAviso", QPalette::WindowText), Qt::yellow);
    EXPECT_EQ(Color("lblAviso", QPalette::Window), Qt::red);
    // "rojo" is not a number, so all that is asked is that the ink differ from its background.
    EXPECT_NE(Color("lblMensaje", QPalette::WindowText), Color("lblMensaje", QPalette::Window));
    EXPECT_EQ(Color("pnlAnuncios", QPalette::Window), Qt::green);

    QStringList anuncios;
    // Tic comes after each reading, so the third one is back at the first advertisement. "Casa"
    // names a missing file and must not keep the picture of "Bici".
    for (int turno = 0; turno < 3; ++turno, Tic("tmrAnuncios")) {
        const bool conImagen = !Control<QLabel>(*forma, "imgAnuncio").pixmap().isNull();
        anuncios << Texto(*forma, "lblTitAnun") + (conImagen ? " con imagen" : "");
    }
    EXPECT_THAT(anuncios, ElementsAre("Bici con imagen", "Casa", "Bici con imagen"));
}

TEST_P(Cartelera, LosTextosGuardadosSinElegirColoresSeLeen) {
    // The unchosen colour as it is stored: a number in NOTICIAS and ANUNCIOS, its digits as text
    // in AVISOS and MENSAJES.
    const int gris = platform::colorNumber(platform::SystemColor::ButtonFace);
    const QString enTexto = QString::number(gris);
    Publica("NOTICIAS", {{"iTitulo", gris}, {"iTexto", gris}, {"iFondo", gris}});
    Publica("ANUNCIOS", {{"iTitulo", gris}, {"iAnuncio", gris}, {"iPie", gris}, {"iFondo", gris}});
    Publica("AVISOS", {{"cAviso", "Casco"}, {"cColorTexto", enTexto}, {"cColorFondo", enTexto}});
    Publica("MENSAJES", {{"cMensaje", "Hola"}, {"cColorTexto", enTexto}, {"cColorFondo", enTexto}});
    Abre();
    for (const char* nombre :
         {"pnlTitulo", "pnlContenido", "lblTitAnun", "lblAnuncio", "lblPieAnun", "lblAviso", "lblMensaje"}) {
        EXPECT_EQ(Color(nombre, QPalette::WindowText), kAzulMarino) << nombre;
    }
}

TEST_P(Cartelera, LosTextosMasLargosSeLeenEnterosYATodosLesToca) {
    // The number in front keeps the texts apart. Twenty repeats of 19 letters make 380, enough for
    // the longest cut of 254.
    const auto largo = [](int numero, int letras) {
        return (QString::number(numero) + QString(" Mañana habrá junta").repeated(20)).left(letras);
    };
    Publica("NOTICIAS", {{"cTitulo", largo(0, 50)}, {"cNoticia", largo(0, 254)}, {"iTitulo", 0xFFFFFF}});
    Publica("ANUNCIOS", {{"cTitulo", largo(0, 50)},
                         {"cAnuncio", largo(0, 80)},
                         {"cPie", largo(0, 50)},
                         {"iFondo", 0xFFFFFF}});
    Publica("AVISOSPER", {{"cNumEmp", "1"}, {"cAviso", largo(0, 254).repeated(3)}});
    for (int i = 0; i < 12; ++i) Publica("AVISOS", {{"cAviso", largo(i, 254)}});
    for (int i = 0; i < 34; ++i) Publica("MENSAJES", {{"cMensaje", largo(i, 80)}});
    AltaEmpleado("1", largo(0, 30), largo(0, 30));

    for (const QSize tamano : {QSize(800, 580), QSize(1024, 748), QSize(1920, 1060)}) {
        // Takes 15 for each pixel of width, so 800 becomes 12000.
        EligeLineasDelTerminal(tamano.width() * 15);
        Abre(tamano);
        Retrata(*forma, QString("terminal-lleno-%1").arg(tamano.width()));
        Pasa("1");
        QSet<QString> vistos;
        // One turn for each message, which is enough even if a single label has room; the twelve
        // notices come round more than once.
        for (int turno = 0; turno < 34; ++turno) {
            for (const Rotulo* rotulo : forma->findChildren<Rotulo*>()) {
                if (!rotulo->isVisible() || rotulo->text().isEmpty()) continue;
                ASSERT_TRUE(rotulo->Cabe() && rotulo->parentWidget()->rect().contains(rotulo->geometry()))
                    << rotulo->objectName() << " at " << tamano.width();
            }
            for (const QString& texto : Visibles("lblAviso") + Visibles("lblMensaje")) vistos << texto;
            Tic("tmrAvisos");
            Tic("tmrMensajes");
        }
        // Fewer would mean that a text never had its turn, more that a label showed something that
        // was not published here.
        EXPECT_EQ(vistos.size(), 12 + 34) << tamano.width();
    }
}

}  // namespace
