/*
 * Fills combos and lists from the database and from the folder of images, selects in them by
 * value, by item data or by text, and checks the totals row of a grid. The lists use a temporary
 * installation; the totals need none.
 */
#include "controls/Controles.h"
#include "controls/Listas.h"
#include "controls/TotalizaSpread.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Instalacion.h"

namespace {

using Listas = ConInstalacion;

// Ventas gets id 1 and Almacén id 2, but the combo sorts by name. Looking for the missing 7
// returns false and still moves the selection to the last row, Ventas, whose value is 1.
TEST_F(Listas, SeLlenanYSinCoincidenciaQuedaElUltimo) {
    Sql("INSERT INTO DEPTOS(cDepto) VALUES ('Ventas'), ('Almacén')");
    usrCombo combo("cbo");
    LlenaUsrCombo(&combo, "SELECT idDepto, cDepto FROM DEPTOS ORDER BY cDepto");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_FALSE(combo.Value().isValid());
    EXPECT_TRUE(SeleccionaValor(&combo, "2"));
    EXPECT_EQ(combo.Text(), "Almacén");
    EXPECT_FALSE(SeleccionaValor(&combo, "7"));
    EXPECT_EQ(combo.Value(), "1");

    // A failed query and an index past the two rows both throw, and leave the rows and the
    // selection as they were.
    EXPECT_ANY_THROW(LlenaUsrCombo(&combo, "SELECT * FROM NADA"));
    EXPECT_ANY_THROW(combo.ListIndex(2));
    EXPECT_EQ(combo.Text(), "Ventas");

    QWidget forma;
    for (const char* nombre : {"cboDep", "cboSup"}) NuevoCombo(nombre)->setParent(&forma);
    LlenaFiltros(&forma);
    EXPECT_EQ(Texto(forma, "cboDep") + Texto(forma, "cboSup"),
              " Todos los departamentos Todos los supervisores");
    EXPECT_TRUE(SeleccionaItemData(&Control<QComboBox>(forma, "cboDep"), 1));
    EXPECT_EQ(Texto(forma, "cboDep"), "Ventas");
}

TEST_F(Listas, LasImagenesSeHallanEnCualquierCaja) {
    for (const char* nombre : {"a.GIF", "b.jpg", "c.txt", ".d.jpg"})
        EscribeArchivo(kCarpetaImagenes + '/' + nombre, "");
    QListWidget lista;
    LlenaListaImagenes(&lista);
    EXPECT_EQ(lista.count(), 3);
    // The search ignores capitals and the space in front.
    EXPECT_TRUE(SeleccionaTexto(&lista, " B.JPG"));
    EXPECT_EQ(lista.currentRow(), 1);
}

TEST(TotalizaSpread, CuentaSumaYPromedia) {
    QWidget forma;
    platform::Grid rejilla("grdDatos", {{"A"}, {"B"}, {"C"}, {.header = "D", .decimals = 4}}, &forma);
    rejilla.cells().setRows(
        {{"x", "$1,200.50", "8:30", "1"}, {"y", "300", "7:45", "1"}, {"z", "", "0:15", "0"}, {}});
    // Columns count from 1, and the totals go into the last row, which is left empty for them and
    // does not count. C gives 3 rows, S adds 1,200.50 and 300, and SH adds hours and minutes:
    // 8:30, 7:45 and 0:15 make 16:30. P divides 2 by 3, since a 0 counts, and shows the column's
    // four decimals.
    TotalizaSpread(rejilla, "C:1,S:2,SH:3,P:4");
    EXPECT_EQ(Renglones(forma).last(), "3|1,500.50|16:30|0.6667");
}

}  // namespace
