/*
 * Lets the user filter and mark employees, choose the days and open their attendance sheet. A
 * change in either combo reloads the list through CargaDatos. The search button takes the marked
 * employees and the range, has Genera produce the page under kArchivo, and shows that file.
 */
#include "reports/frmRepAsistencias.h"

#include "controls/Cajas.h"
#include "controls/frmReporte.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "reports/HojaDeAsistencias.h"

namespace {
const QString kArchivo = "RepAsist.htm";
}

frmRepAsistencias::frmRepAsistencias()
    : FormaDeReporte({.nombre = "frmRepAsistencias",
                      .leyenda = "Reporte de Asistencias Personales.",
                      .titulo = "Hoja de Asistencias Personales.",
                      .subtitulo = "Hoja de Asistencias y retardos para el personal seleccionado.",
                      .icono = "hoja_asistencias"},
                     {10200, 5940}),
      sprEmp(new ListaDeEmpleados({{ListaDeEmpleados::kNumero, "No. Empleado", 11.75},
                                   {ListaDeEmpleados::kNombre, "Nombre", 29.12},
                                   {ListaDeEmpleados::kDepto, gsDepto, 17.37},
                                   {ListaDeEmpleados::kSupervisor, gsSuperv, 19.25}})) {
    sprEmp->setParent(this);
    // The lists go first: AgregaFechas puts the dates one above the other because it finds them
    // there.
    shaMenu->AgregaListas();
    shaMenu->AgregaFechas(7);
    connect(shaMenu->AgregaBuscar(), &QPushButton::clicked, this, &frmRepAsistencias::cmdBuscar_Click);
    Presenta(sprEmp->ConEncabezado());

    // The first load comes before the combos are connected and does not go through Consulta, so a
    // failed read here is not caught in this constructor.
    CargaDatos();
    for (QComboBox* lista : {shaMenu->cboDep, shaMenu->cboSup}) {
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { Consulta([this] { CargaDatos(); }); });
    }
}

void frmRepAsistencias::CargaDatos() {
    sprEmp->Carga(shaMenu->Filtro());
}

void frmRepAsistencias::cmdBuscar_Click() {
    const Plantilla marcados = sprEmp->Marcados();
    // A false result ends the search, so the report window opens only after Genera has succeeded
    // and with at least one employee marked.
    if (!Genera(kArchivo, [&] { return HojaDeAsistencias(marcados, shaMenu->Rango()); })) return;
    if (marcados.empty()) {
        return Informa(this, "Seleccione por lo menos a un empleado para generar su reporte de Asistencias.");
    }
    MuestraReporte("Reporte de Asistencias y Retardos.", Ruta(kArchivo));
}
