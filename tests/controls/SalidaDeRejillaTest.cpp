/*
 * Sends a grid to a CSV file and to a simulated printer, and compares the bytes written or the
 * text of the pages. The answers to the dialogs are queued in guion before the action that opens
 * them. Both outputs leave out the column of width 0, and a cancelled or failed one leaves nothing
 * behind.
 */
#include <QPrinterInfo>
#include <QProgressDialog>

#include "controls/ExportaRejilla.h"
#include "controls/ImprimeRejilla.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Impresora.h"
#include "support/Instalacion.h"

namespace {

using namespace platform;

class SalidaDeRejilla : public ConCarpeta {
protected:
    Guion guion;
    Grid rejilla{"grdDatos", {{"Llave", 0}, {"Nombre", 20}, {"Importe", 4, Qt::AlignRight}}};
};

TEST_F(SalidaDeRejilla, ExportaSoloCuandoHayDondeYAvisaSiFalla) {
    rejilla.cells().setRows({{"7", "Ruiz, Ana", "1,234.50"}});
    // The cells are read when the file is built, so changing the grid between two calls changes
    // what the next one would write.
    const auto exporta = [&] {
        ExportaCSV(nullptr, [&] {
            ArchivoCSV archivo = EncabezadoCSV("TITULO.", "Subtitulo.");
            AgregaRejilla(archivo, rejilla.cells(), Celdas::kSinFormato, 1);
            return archivo;
        });
    };
    // The name is chosen without an extension: ".CSV" is added, and the file that was there is
    // replaced.
    EscribeArchivo("datos.CSV", "anterior");
    guion.Archivo(Ruta("datos")).Atencion("Los datos se han guardado en el archivo.");
    exporta();
    // The comma in the name is kept between quotes, while the one in the amount is dropped, so
    // that 1,234.50 is written as a plain number. Each row of the grid ends with a comma; the
    // titles do not.
    const QByteArray esperado = "TITULO.\r\nSubtitulo.\r\n\r\nNombre,Importe,\r\n\"Ruiz, Ana\",1234.50,\r\n";
    EXPECT_EQ(LeeArchivo("datos.CSV"), esperado);
    // The user chose where, and so who else reads it.
    guion.Archivo(Ruta("nuevo")).Atencion("Los datos se han guardado en el archivo.");
    exporta();
    EXPECT_EQ(Modo(Ruta("nuevo.CSV")), ModoDeSiempre());

    // An empty name stands for a cancelled dialog. No file can be created under /proc, so the
    // second attempt has to report the failure. The grid is empty by now, so any write to
    // datos.CSV would show at the end.
    rejilla.cells().setRows({});
    guion.Archivo("");
    exporta();
    guion.Archivo("/proc/datos.CSV").Error("No se logró guardar el reporte.");
    exporta();
    EXPECT_EQ(LeeArchivo("datos.CSV"), esperado);
}

// The amount is far wider than its column of 4 and must still come out whole. In the header, /l,
// /c and /r place the text that follows, and /p is the page number. SinCodigos keeps the "/n" of
// "Tacos s/n" from being taken for a code, and the "/2" of "1/2" stays as text.
TEST_F(SalidaDeRejilla, ImprimeEncabezadoPieYColumnasVisiblesSinCortarCifras) {
    Impresora impresora;
    rejilla.cells().setRows({{"oculta", "Ana", "12,345,678.90"}});
    EXPECT_TRUE(ImprimeRejilla(nullptr, rejilla,
                               {"Prueba", "/l" + SinCodigos("Tacos s/n") + "/cSueldos 1/2/rPagina #/p/n"}));
    ASSERT_EQ(impresora.trabajos.size(), 1u);
    EXPECT_EQ(impresora.trabajos[0].nombre, "Prueba");
    EXPECT_EQ(
        impresora.trabajos[0].paginas,
        QStringList{"Tacos s/n Sueldos 1/2 Pagina #1 Nombre Importe Ana 12,345,678.90 " + kProducto + "."});
}

TEST_F(SalidaDeRejilla, LoQueNoCabeSigueEnOtrasPaginasSinPerderNada) {
    Impresora impresora;
    std::vector<GridColumn> columnas;
    for (int c = 0; c < 20; ++c) columnas.push_back({QString("T%1.").arg(c)});
    rejilla.setColumns(columnas);
    rejilla.cells().setRows(60, [](int r, int c) {
        // One cell is taller than a page.
        return GridCell{r == 30 && c == 1 ? QString("larga\r\n").repeated(100)
                                          : QString("r%1c%2.").arg(r).arg(c)};
    });
    ImprimeRejilla(nullptr, rejilla, {.trabajo = "Ancha", .encabezado = "/r#/p.", .columnasRepetidas = 1});

    const QStringList paginas = impresora.trabajos.at(0).paginas;
    for (int p = 0; p < paginas.size(); ++p) {
        // A page starts with its own number and the repeated column, followed by at least one
        // more, so no page is spent on the repeated column alone.
        EXPECT_TRUE(paginas[p].startsWith(QString("#%1. T0. T").arg(p + 1))) << paginas[p];
    }
    const QString todo = paginas.join(' ');
    EXPECT_EQ(todo.count("larga"), 100);
    // The 20 columns take two pages across, and the repeated one is printed on both.
    EXPECT_EQ(todo.count("r59c0."), 2);
    // The pattern skips column 0, which is repeated. The other 19 columns of 60 rows make 1,140
    // cells, less the tall one: each of the 1,139 must appear exactly once.
    EXPECT_EQ(todo.count(QRegularExpression("r\\d+c[1-9]\\d?\\.")), 60 * 19 - 1);
}

TEST_F(SalidaDeRejilla, CancelarNoImprimeNada) {
    Impresora impresora;
    // The cells are asked for while the pages are drawn, which lets this function act in the
    // middle of the job. Before the progress box opens the cast gives null, and nothing is
    // cancelled.
    rejilla.cells().setRows(500, [](int renglon, int) {
        // Cancels halfway, with some pages already drawn.
        QWidget* caja = Ventana("dlgImprimiendo");
        if (auto* progreso = qobject_cast<QProgressDialog*>(caja); progreso && progreso->value() > 100) {
            progreso->cancel();
        }
        return GridCell{QString::number(renglon)};
    });
    EXPECT_FALSE(ImprimeRejilla(nullptr, rejilla, {"Prueba"}));
    EXPECT_TRUE(impresora.trabajos.empty());
}

TEST_F(SalidaDeRejilla, SinImpresoraLoDice) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "This machine has a printer";
    guion.Error("No se logró imprimir el reporte.");
    EXPECT_FALSE(ImprimeRejilla(nullptr, rejilla, {"Prueba"}));
}

}  // namespace
