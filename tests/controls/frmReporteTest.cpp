/*
 * Opens a report in the viewer, then prints or saves it and examines the result: the PDF with
 * pdftotext and pdfimages, the saved copy byte by byte. The file on disk is overwritten after it
 * is opened, which proves that the output comes from what is shown. The print queue is tested
 * apart, with a script in place of lp.
 */
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "controls/frmReporte.h"
#include "core/PaginaHTML.h"
#include "platform/browser/Spool.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

// Two minutes, in milliseconds, for printing and for the outside programs alike.
constexpr int kEspera = 120'000;

class Visor : public ConInstalacion {
protected:
    // The name has a letter outside ASCII, a space and a '#', which would cut a URL short if it
    // were not escaped.
    frmReporte* Abre(const QString& cuerpo) {
        PaginaHTML pagina;
        EscribeEstiloHTML(pagina.Linea("<html><head>"));
        pagina.Linea("</head><body>" + cuerpo + "</body>").Guarda(Ruta("Año #1.htm"));
        return MuestraReporte("Reporte", Ruta("Año #1.htm"));
    }

    // An empty name rejects the print dialog. The viewer has to emit printFinished in that case
    // too, and also when printing fails, or the wait runs out and the test fails.
    void Imprime(frmReporte& visor, const QString& pdf) {
        guion.Dialogo("QPrintDialog", [pdf](QWidget& dialogo) {
            static_cast<QPrintDialog&>(dialogo).printer()->setOutputFileName(pdf);
            static_cast<QDialog&>(dialogo).done(pdf.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
        // wait counts only the signals that arrive while it runs, so printFinished has to come
        // from the event loop, after the click has returned.
        QSignalSpy fin(visor.webRep(), &platform::Browser::printFinished);
        Pulsa(visor, "cmdImprimir");
        ASSERT_TRUE(fin.wait(kEspera));
    }

    static QString Salida(const QString& programa, const QStringList& argumentos) {
        QProcess proceso;
        proceso.start(programa, argumentos);
        EXPECT_TRUE(proceso.waitForFinished(kEspera));
        return proceso.readAllStandardOutput();
    }

    Guion guion;
};

TEST_F(Visor, ImprimeCadaPaginaConSusFotosSinGuionesNiRed) {
    // Nobody accepts connections on this server, so a request for the image at its address would
    // stay pending and be seen at the end.
    QTcpServer red;
    ASSERT_TRUE(red.listen(QHostAddress::LocalHost));
    frmReporte* visor = Abre(QString("<table><tr><td class=c1>Muñoz €5<H1 class='SaltoDePagina'></H1>"
                                     "<img src='wroot/riduzevi/FOTOS/ANONIMO.JPG'>Ibáñez</td></tr></table>"
                                     "<img src='http://127.0.0.1:%1/x.gif' width=0 height=0>"
                                     "<script>document.write('guion')</script>")
                                 .arg(red.serverPort()));
    EscribeArchivo("Año #1.htm", "otro reporte");

    // Cancels first, to show that the viewer can still print afterwards.
    Imprime(*visor, {});
    Imprime(*visor, Ruta("hoja.pdf"));
    Retrata(*visor);
    // pdftotext ends each page with \f: the heading of class SaltoDePagina splits the cell into
    // two pages. The word "guion" is missing because the script did not run.
    EXPECT_EQ(Salida("pdftotext", {Ruta("hoja.pdf"), "-"}).remove('\n'), "Muñoz €5\fIbáñez\f");
    EXPECT_TRUE(Salida("pdfimages", {"-list", Ruta("hoja.pdf")}).contains("jpeg"));
    EXPECT_FALSE(red.hasPendingConnections());

    guion.Error("No se logró imprimir.");
    Imprime(*visor, Ruta("no/existe.pdf"));
}

TEST_F(Visor, LaColaDeImpresionRecibeElPdfYLoElegido) {
    // This lp writes its arguments to lp.txt and adds the lines of its input that contain PDF. Its
    // exit code is that of grep, so "rechazado" is refused and "%PDF" is accepted.
    EscribeArchivo("lp", "#!/bin/sh\necho \"$@\" >\"$0.txt\"\ngrep PDF >>\"$0.txt\"\n");
    QFile::setPermissions(Ruta("lp"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray rutas = qgetenv("PATH");
    // The folder goes first in PATH, so that the script hides the system's lp. The old value is
    // put back at the end, because the variable belongs to the whole process.
    qputenv("PATH", carpeta_.path().toUtf8() + ':' + rutas);
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setPageSize(QPageSize(QPageSize::Legal));
    impresora.setCopyCount(2);

    EXPECT_THAT(platform::spoolPdf(impresora, "rechazado").toStdString(),
                testing::HasSubstr("no aceptó el trabajo"));
    EXPECT_EQ(platform::spoolPdf(impresora, "%PDF"), "");
    EXPECT_THAT(LeeArchivo("lp.txt").toStdString(), testing::ContainsRegex("-n 2 -o media=Legal .*\n%PDF"));
    qputenv("PATH", rutas);
}

// Below a certain size the page stops following the window: at 400x200 it keeps the size it had at
// 800x500. At 700x300 it follows again and gets narrower.
TEST_F(Visor, EncogidoDeMasConservaElTamanoDeLaPagina) {
    frmReporte* visor = Abre("Muñoz");
    QWidget& pagina = Control<QWidget>(*visor, "webRep");
    visor->resize(800, 500);
    const QSize grande = pagina.size();
    EXPECT_GT(grande.width(), 700);
    visor->resize(400, 200);
    EXPECT_EQ(pagina.size(), grande);
    visor->resize(700, 300);
    EXPECT_LT(pagina.width(), grande.width());
}

TEST_F(Visor, GuardaLoQueMuestraEnUnSoloArchivo) {
    frmReporte* visor =
        Abre("<img height='85' src='wroot\\riduzevi/FOTOS/ANONIMO.JPG'><img src=no.gif>Muñoz");
    EscribeArchivo("Año #1.htm", "otro reporte");
    // The first dialog is cancelled and the second gives a name without an extension, to which
    // ".htm" is added.
    guion.Archivo({}).Archivo(Ruta("copia"));
    Pulsa(*visor, "cmdGuardar");
    Pulsa(*visor, "cmdGuardar");

    const QByteArray copia = LeeArchivo("copia.htm");
    // The user chose where, and so who else reads it.
    EXPECT_EQ(Modo(Ruta("copia.htm")), ModoDeSiempre());
    // The copy declares windows-1252 and is written in it, so the ñ is the single byte F1. The
    // photo is found despite the backslash and the capitals, and goes inside the file as base64.
    // The image that does not exist keeps its tag unchanged.
    EXPECT_TRUE(copia.startsWith("<html><head><meta charset='windows-1252'>"));
    EXPECT_TRUE(copia.contains("{background-color:#ffffd9;color:blue;}"));
    EXPECT_TRUE(copia.contains("src=\"data:image/jpeg;base64," +
                               LeeArchivo(kCarpetaFotos + "/anonimo.jpg").toBase64() +
                               "\"><img src=no.gif>Mu\xF1oz"));
}

}  // namespace
