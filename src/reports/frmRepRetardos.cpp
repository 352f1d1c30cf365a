#include "reports/frmRepRetardos.h"

#include <QHeaderView>

#include "controls/ExportaRejilla.h"
#include "controls/ImprimeRejilla.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "messages/frmVerNota.h"
#include "reports/Abreviaturas.h"

using namespace platform;

frmRepRetardos::frmRepRetardos()
    : FormaDeReporte({.nombre = "frmRepRetardos",
                      .leyenda = "Reporte de Asistencias y Retardos.",
                      .titulo = "Reporte de asistencias y retardos.",
                      .subtitulo = "Muestra las asistencias y retardos del personal.",
                      .icono = "retardos"},
                     {12720, 5100}),
      grdDatos(new Grid("grdDatos", {}, this)),
      sprNotas(new Grid("sprNotas", {{"Fecha", 7.5}, {"Empleado", 12.37}, {"Anotación", 69.25}}, this)) {
    sprNotas->hide();
    grdDatos->setFont(namedFont("MS Sans Serif", 8.25));
    grdDatos->setPixelsPerUnit(6);
    grdDatos->setWordWrap(true);
    // A highlighted row would hide the colours of its days.
    grdDatos->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdDatos->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(grdDatos, &QAbstractItemView::doubleClicked, this, &frmRepRetardos::AbreNota);

    shaMenu->AgregaListas();
    shaMenu->AgregaFechas(7);
    connect(shaMenu->AgregaBuscar(), &QPushButton::clicked, this,
            [this] { Consulta([this] { CargaDatos(shaMenu->Rango()); }); });
    connect(shaMenu->AgregaExportar(), &QPushButton::clicked, this, &frmRepRetardos::cmdExportar_Click);
    connect(shaMenu->AgregaImprimir(), &QPushButton::clicked, this, &frmRepRetardos::cmdImprimir_Click);
    shaMenu->Agrega(new Abreviaturas(this));
    Presenta(grdDatos);
    CargaDatos(std::nullopt);
}

void frmRepRetardos::CargaDatos(std::optional<RangoDeDias> rango) {
    // After a failed read, the earlier result must not pass for this one.
    Muestra({});
    Muestra(TablaDeRetardos(shaMenu->Filtro(), rango));
}

void frmRepRetardos::Muestra(TablaDeRetardos tabla) {
    grdDatos->setColumns(tabla.Columnas());
    tabla_ = std::move(tabla);

    const bool hayDias = grdDatos->columnCount() > TablaDeRetardos::kPrimerDia;
    const int lineas = hayDias ? kLineasDeCeldaDeRetardos + (tabla_.Notas().empty() ? 0 : 1) : 1;
    grdDatos->verticalHeader()->setDefaultSectionSize(lineas * grdDatos->fontMetrics().lineSpacing() + 7);
    grdDatos->cells().setRows(tabla_.Renglones(),
                              [this](int renglon, int columna) { return tabla_.Celda(renglon, columna); });

    std::vector<QStringList> notas;
    for (const auto& nota : tabla_.Notas())
        notas.push_back({FormatoFecha(nota.fecha), nota.numero, nota.texto});
    sprNotas->cells().setRows(std::move(notas));
}

void frmRepRetardos::AbreNota(const QModelIndex& celda) {
    if (!tabla_.TieneNota(celda.row(), celda.column())) return;
    frmVerNota::Abre(grdDatos->text(celda.row(), TablaDeRetardos::kNumero), tabla_.Dia(celda.column()));
}

void frmRepRetardos::cmdExportar_Click() {
    ExportaCSV(this, [this] {
        const auto [inicio, fin] = shaMenu->Rango();
        ArchivoCSV archivo = EncabezadoCSV("REPORTE DE ASISTENCIAS Y RETARDOS.", inicio, fin);
        AgregaRejilla(archivo, grdDatos->cells(), Celdas::kEnUnaLinea);
        archivo.Linea().Linea().Linea();
        archivo.Linea({"LISTA DE ANOTACIONES."}).Linea({"FECHA", "EMPLEADO", "ANOTACION"});
        for (const auto& nota : tabla_.Notas()) {
            archivo.Linea({FormatoFecha(nota.fecha), nota.numero, QString(nota.texto).replace(',', ' ')});
        }
        return archivo;
    });
}

void frmRepRetardos::cmdImprimir_Click() {
    const Impresion asistencias{.trabajo = "Riduzevi-Asistencias " + gsEmpresa,
                                .encabezado = "/cReporte de Asistencias y Retardos./rPagina #/p/n",
                                .columnasRepetidas = 2};
    const Impresion anotaciones{.trabajo = "Riduzevi-Anotaciones " + gsEmpresa,
                                .encabezado = "/cAnotaciones./rPagina #/p/n",
                                .aviso = "Imprimiendo Anotaciones "};
    if (ImprimeRejilla(this, *grdDatos, asistencias)) ImprimeRejilla(this, *sprNotas, anotaciones);
}
