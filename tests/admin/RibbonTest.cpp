/*
 * Checks the ribbon at three levels: the layout function alone, a live widget driven by mouse
 * events, and the band that holds it. The layout case feeds Acomoda a model and a fake text
 * measure, so the expected rectangles can be worked out by hand. The widget cases click and hover
 * at rectangles read from the ribbon's current layout, which changes with the selected tab, and
 * then compare the logged signals or the grabbed pictures.
 */
#include <QTest>

#include "admin/BandaSuperior.h"
#include "admin/Ribbon.h"
#include "core/Fallo.h"
#include "support/Formas.h"
#include "support/Instalacion.h"

namespace {

// A text is as many pixels wide as the number that it spells.
QSize Mide(const QString& texto) {
    // Captions in the layout case must spell numbers, because toInt gives 0 for other text.
    return {texto.toInt(), 12};
}

TEST(AcomodoRibbon, CadaGrupoEsTanAnchoComoSusBotonesOSuLeyenda) {
    ModeloRibbon modelo{.pestanas = {{"A", "50"}, {"B", "40"}},
                        .categorias = {{"fila", "A", "60"},
                                       {"ajena", "B", "9"},
                                       {"vacia", "A", "30", true},
                                       {"ancha", "A", "100"}},
                        .botones = {{"1", "fila", "45"},
                                    {"2", "ancha", "20", {}, {}, true},
                                    {"3", "fila", "35"},
                                    {"4", "ajena", "9"}},
                        .pestanaActual = "A"};
    const AcomodoRibbon acomodo = Acomoda(modelo, Mide, Mide);
    // The tab's width is its 40 of text plus 20.
    EXPECT_EQ(acomodo.pestanas[1].lugar, QRect(76, 0, 60, 24));

    ASSERT_EQ(acomodo.grupos.size(), 3);
    // Here the buttons decide the width, as together they need more than the 60 of the caption.
    // The next group has no buttons, so its caption and launcher decide: 30 + 24 = 54.
    EXPECT_EQ(acomodo.grupos[0].lugar, QRect(8, 24, 103, 89));
    // The caption is centred in the group: (103 - 60) / 2 rounds down to 21, and 8 + 21 = 29.
    EXPECT_EQ(acomodo.grupos[0].lugarLeyenda.x(), 29);
    EXPECT_EQ(acomodo.grupos[1].lugar, QRect(111, 24, 54, 89));
    EXPECT_EQ(acomodo.grupos[1].lugarLanzador, QRect(146, 95, 15, 14));
    // The third group begins where the second ends, at 111 + 54 = 165, and its caption, wider than
    // its button, starts 4 further in.
    EXPECT_EQ(acomodo.grupos[2].lugarLeyenda.x(), 169);

    // Button "4" is left out because its group belongs to tab B. The rest are ordered by group and
    // not as they were added, so index 1 is button "3" (35 + 6 = 41 wide) and index 2 is button
    // "2".
    ASSERT_EQ(acomodo.botones.size(), 3);
    EXPECT_EQ(acomodo.botones[1].lugar, QRect(65, 28, 41, 66));
    // Icon, caption and arrow share one centre line near x = 188 (172 + 16, 178 + 10) and stack
    // downwards: the caption starts at 34 + 32 = 66 and the arrow 4 below its end, at 82.
    EXPECT_EQ(acomodo.botones[2].lugarIcono, QRect(172, 34, 32, 32));
    EXPECT_EQ(acomodo.botones[2].lugarLeyenda, QRect(178, 66, 20, 12));
    EXPECT_EQ(acomodo.botones[2].lugarFlecha, QRect(185, 82, 5, 4));

    modelo.iconosCentrados = true;
    const auto centrados = Acomoda(modelo, Mide, Mide).botones;
    // Centring moves the icon down into the spare height. The button with an arrow has less of it,
    // so its icon goes from 34 to 36 while the plain button's sits at 39.
    EXPECT_EQ(centrados[0].lugarIcono.y(), 39);
    EXPECT_EQ(centrados[2].lugarIcono.y(), 36);
}

class Cinta : public testing::Test {
protected:
    // The captions hold both kinds of line break, a real CR LF and a backslash followed by n, so
    // that the tests can see how each comes back. The icon list has one entry, which the buttons
    // name as 1.
    Cinta() {
        ribbon.ImageList({QIcon(":/iconos/avisos.svg")});
        ribbon.AddTab("A", "Una");
        ribbon.AddTab("B", "La\r\notra");
        ribbon.AddCat("G", "B", "Grupo", true);
        ribbon.AddButton("X", "G", "Avisos\\nGenerales", 1);
        ribbon.AddButton("Y", "G", "Más", 1, true, "Más cosas");
        ribbon.Refresh();
        ribbon.resize(400, 0);
        // The three signals share one signature, so a single log records them in the order in
        // which they arrive, as "id=caption".
        for (const auto senal : {&Ribbon::TabClick, &Ribbon::CatClick, &Ribbon::ButtonClick}) {
            QObject::connect(&ribbon, senal, [this](const QString& id, const QString& leyenda) {
                oido << id + '=' + leyenda;
            });
        }
    }

    void Clic(const QRect& lugar) { QTest::mouseClick(&ribbon, Qt::LeftButton, {}, lugar.center()); }
    // The move is sent straight to the widget, so the hover is handled before the grab and the
    // real cursor plays no part.
    QImage CaraCon(QPoint puntero) {
        QMouseEvent movimiento(QEvent::MouseMove, puntero, puntero, Qt::NoButton, {}, {});
        QApplication::sendEvent(&ribbon, &movimiento);
        return ribbon.grab().toImage();
    }

    Ribbon ribbon{"Ribbon1"};
    // A reference to the ribbon's own layout, so a test sees the new rectangles after a click
    // without asking again. It must stay below ribbon, which has to be built first.
    const AcomodoRibbon& acomodo = ribbon.Acomodo();
    QStringList oido;
};

TEST_F(Cinta, AvisaDeCadaClicCompleto) {
    // Tab A is current at first and has no groups. Tab B must be clicked before its buttons have a
    // place.
    EXPECT_TRUE(acomodo.grupos.empty());
    Clic(acomodo.pestanas[1].lugar);
    Clic(acomodo.pestanas[1].lugar);
    Clic(acomodo.botones[0].lugar);
    Clic(acomodo.grupos[0].lugarLanzador);
    // Neither a click on a group's caption nor a press on one button released over another adds to
    // the log, so six gestures and the repeated tab click leave four entries.
    Clic(acomodo.grupos[0].lugarLeyenda);
    QTest::mousePress(&ribbon, Qt::LeftButton, {}, acomodo.botones[0].lugar.center());
    QTest::mouseRelease(&ribbon, Qt::LeftButton, {}, acomodo.botones[1].lugar.center());
    EXPECT_EQ(oido, QStringList({"B=La otra", "B=La otra", "X=Avisos\r\nGenerales", "G=Grupo"}));
    EXPECT_EQ(acomodo.botones[0].ayuda, "Avisos Generales");
    EXPECT_EQ(acomodo.botones[1].ayuda, "Más cosas");
}

TEST_F(Cinta, CadaTemaTieneSusCaras) {
    Clic(acomodo.pestanas[1].lugar);
    const QPoint boton = acomodo.botones[0].lugar.center();
    QList<QImage> caras;
    for (const auto& [tema, fondo] : {std::pair{2, 0xDDD4D0}, {1, 0xDAB08E}, {5, 0x464646}}) {
        ribbon.Theme(tema);
        EXPECT_EQ(ribbon.BackColor(), fondo);
        EXPECT_FALSE(ribbon.LoadBackground().isNull());
        // A spot to the right of the group, where nothing is highlighted. Hovering over the tab
        // that is already selected must look the same.
        const QImage normal = CaraCon({390, 60});
        EXPECT_EQ(CaraCon(acomodo.pestanas[1].lugar.center()), normal);
        caras << normal << CaraCon(acomodo.pestanas[0].lugar.center())
              << CaraCon(acomodo.grupos[0].lugarLeyenda.center())
              << CaraCon(acomodo.grupos[0].lugarLanzador.center()) << CaraCon(boton);
        Retrata(ribbon, QString("tema%1").arg(ribbon.Theme()));
        // A press with the right button also shows the pressed face. It is released before the
        // next theme so that the state does not carry over.
        QTest::mousePress(&ribbon, Qt::RightButton, {}, boton);
        caras << CaraCon(boton);
        QTest::mouseRelease(&ribbon, Qt::RightButton, {}, boton);
    }
    // Six faces in three themes make 18 pictures. A count of 1 means that a picture matches itself
    // and no other.
    for (const QImage& cara : caras) EXPECT_EQ(caras.count(cara), 1);
}

TEST_F(Cinta, LoQueNoCabeNoSeAgrega) {
    EXPECT_THROW(ribbon.AddButton("Z", "G", "Z", 2), Fallo);
    // Without this the fixture's two tabs would count towards the limit, and the loop would reach
    // it before its end.
    ribbon.Reset();
    for (int i = 0; i < 31; ++i) ribbon.AddTab(QString::number(i), "P");
    EXPECT_THROW(ribbon.AddTab("sobra", "P"), Fallo);
    ribbon.Refresh();
    EXPECT_EQ(acomodo.pestanas.size(), 31);
    EXPECT_EQ(ribbon.CurrentTab(), "0");
}

}  // namespace

namespace {

TEST(Banda, SusExtremosSiguenElTemaDeLaCinta) {
    BandaSuperior banda;
    banda.resize(1000, banda.height());
    const QWidget& ribbon = *banda.Ribbon1;
    // A column just inside the ribbon's right edge serves as the reference for both ends of the
    // band.
    const int cuerpo = ribbon.geometry().right() - 2;
    for (const int tema : {0, 1, 2}) {
        banda.Ribbon1->Theme(tema);
        const QImage imagen = banda.grab().toImage();
        // One height falls in the row of tabs, which is 24 high, and the other in the body of the
        // groups below it.
        for (const int y : {10, 100}) {
            EXPECT_EQ(imagen.pixel(2, y), imagen.pixel(cuerpo, y)) << tema << " left at " << y;
            EXPECT_EQ(imagen.pixel(banda.width() - 2, y), imagen.pixel(cuerpo, y))
                << tema << " right at " << y;
        }
    }
}

}  // namespace
