/*
 * Prints a grid by drawing it into a temporary PDF and then handing the finished bytes either to
 * the printer's queue or to the function kept in gDesvio. ImprimeRejilla wraps the whole job in
 * Intenta, so a Fallo thrown at any step ends as a false result. Cancelling also gives false, but
 * without an exception.
 */
#include "controls/ImprimeRejilla.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTemporaryDir>

#include "controls/Cajas.h"
#include "controls/PaginasDeRejilla.h"
#include "core/Fallo.h"
#include "platform/browser/Spool.h"
#include "platform/files/Files.h"

namespace {

constexpr double kMargenEnMilimetros = 12;

// While this holds a function, no printer is looked up and nothing is spooled. It stays in force
// for later jobs until DesviaImpresion replaces it.
DestinoDeImpresion gDesvio;

QPrinterInfo ImpresoraPredeterminada() {
    QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    // value(0) on an empty list gives a null QPrinterInfo, which the next check turns into a
    // Fallo.
    if (impresora.isNull()) impresora = QPrinterInfo::availablePrinters().value(0);
    if (impresora.isNull()) throw Fallo("No hay ninguna impresora instalada en este equipo.");
    return impresora;
}

// False when cancelled.
bool Dibuja(QPrinter& papel, const platform::Grid& rejilla, const Impresion& impresion, QWidget* padre) {
    // The extra step keeps the value below the maximum even when all rows are done; on reaching it
    // QProgressDialog would reset and hide itself.
    QProgressDialog caja(impresion.aviso, "Cancel", 0, rejilla.rowCount() + 1, padre);
    caja.setObjectName("dlgImprimiendo");
    caja.setWindowTitle("Imprimiendo");
    caja.setWindowModality(Qt::ApplicationModal);
    caja.show();
    return DibujaPaginas(papel, rejilla, impresion, [&](int renglonesHechos) {
        caja.setValue(renglonesHechos);
        QCoreApplication::processEvents();
        return !caja.wasCanceled();
    });
}

// QPrinter cannot take back a job that it has begun on a queue, nor tell that the queue refused it. So the
// pages go to a file, which is handed over only when it is whole.
bool Imprime(QWidget* padre, const platform::Grid& rejilla, const Impresion& impresion) {
    const QPrinterInfo impresora = gDesvio ? QPrinterInfo() : ImpresoraPredeterminada();
    // The folder and the PDF in it are deleted when this goes out of scope, so the bytes must be
    // read before returning.
    const QTemporaryDir carpeta;
    if (!carpeta.isValid()) throw Fallo("No se logró crear el archivo temporal de la impresión.");

    QPrinter papel(QPrinter::HighResolution);
    papel.setOutputFormat(QPrinter::PdfFormat);
    papel.setOutputFileName(carpeta.filePath("reporte.pdf"));
    papel.setDocName(impresion.trabajo);
    const QPageSize hoja = impresora.defaultPageSize();
    // A diverted job has a null printer and so no valid page size; it gets Letter.
    papel.setPageSize(hoja.isValid() ? hoja : QPageSize(QPageSize::Letter));
    papel.setPageMargins(QMarginsF() + kMargenEnMilimetros, QPageLayout::Millimeter);
    if (!Dibuja(papel, rejilla, impresion, padre)) return false;

    const QByteArray pdf = platform::readFile(papel.outputFileName());
    if (gDesvio) {
        gDesvio(impresion.trabajo, pdf);
        return true;
    }
    const QString rechazo = platform::spoolPdf(impresora.printerName(), impresion.trabajo, pdf);
    if (!rechazo.isEmpty()) throw Fallo(rechazo);
    return true;
}

}  // namespace

// "1/2" becomes "1//2", which prints as "1/2". Undoubled, the "/n" in "dia/noche" would be read as
// the end of a line.
QString SinCodigos(QString texto) {
    return texto.replace('/', QLatin1String("//"));
}

bool ImprimeRejilla(QWidget* padre, const platform::Grid& rejilla, const Impresion& impresion) {
    bool impresa = false;
    Intenta(padre, "No se logró imprimir el reporte.", [&] { impresa = Imprime(padre, rejilla, impresion); });
    return impresa;
}

void DesviaImpresion(DestinoDeImpresion destino) {
    gDesvio = std::move(destino);
}
