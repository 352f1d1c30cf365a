#include "controls/ExportaRejilla.h"

#include <QFileDialog>
#include <QPointer>

#include "controls/Cajas.h"
#include "controls/Ocupado.h"
#include "core/Fechas.h"
#include "core/Reloj.h"

namespace {

// Empty when the user cancels.
QString PideRuta(QWidget* padre) {
    // On the heap, because its parent may be deleted while it waits.
    const QPointer dialogo = new QFileDialog(padre, "Guardar reporte como...");
    dialogo->setObjectName("dlgArchivo");
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    dialogo->setNameFilters({"Archivos separados por comas CSV (*.CSV)", "Todos los archivos (*)"});
    dialogo->setDefaultSuffix("CSV");
    const QString ruta = dialogo->exec() == QDialog::Accepted ? dialogo->selectedFiles().value(0) : QString();
    delete dialogo;
    return ruta;
}

}  // namespace

ArchivoCSV EncabezadoCSV(const QString& titulo, QDate inicio, QDate fin) {
    return ArchivoCSV()
        .Linea({titulo})
        .Linea({"FECHA: ", FormatoFechaHora(Ahora())})
        .Linea({"INICIO: ", FormatoFecha(inicio)})
        .Linea({"FIN: ", FormatoFecha(fin)})
        .Linea();
}

ArchivoCSV EncabezadoCSV(const QString& titulo, const QString& subtitulo) {
    return ArchivoCSV().Linea({titulo}).Linea({subtitulo}).Linea();
}

void AgregaRejilla(ArchivoCSV& archivo, const platform::GridModel& rejilla, Celdas celdas,
                   int primeraColumna) {
    constexpr int kEncabezados = -1;
    for (int renglon = kEncabezados; renglon < rejilla.rowCount(); ++renglon) {
        QStringList textos;
        for (int c = primeraColumna; c < rejilla.columnCount(); ++c) {
            const platform::GridColumn& columna = rejilla.columns()[c];
            QString texto = renglon == kEncabezados ? columna.header : rejilla.cell(renglon, c).text;
            const bool cifra = renglon != kEncabezados && columna.alignment.testFlag(Qt::AlignRight);
            if (celdas == Celdas::kEnUnaLinea) texto.replace(QLatin1String("\r\n"), QLatin1String(" "));
            if (celdas == Celdas::kSinFormato && cifra) texto.remove(',');
            textos << texto;
        }
        archivo.Renglon(std::move(textos));
    }
}

void ExportaCSV(QWidget* padre, const std::function<ArchivoCSV()>& contenido) {
    const QString ruta = PideRuta(padre);
    if (ruta.isEmpty()) return;
    const bool guardado = Intenta(padre, "No se logró guardar el reporte.", [&] {
        const Ocupado ocupado;
        contenido().Guarda(ruta, platform::FileAccess::Usual);
    });
    if (guardado) AtencionConPitido(padre, "Los datos se han guardado en el archivo.");
}
