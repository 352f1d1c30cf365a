#include "reports/frmRepVac.h"

#include "controls/frmReporte.h"
#include "core/Carpeta.h"
#include "reports/ReporteDePermisos.h"

namespace {
const QString kArchivo = "RepVac.htm";
}

frmRepVac::frmRepVac()
    : FormaDeReporte({.nombre = "frmRepVac",
                      .leyenda = "Reporte de dias con permiso.",
                      .titulo = "Reporte de días con permiso.",
                      .subtitulo = "Lista de Vacaciones, Incapacidades y Permisos.",
                      .icono = "vacaciones"},
                     {7065, 5955}) {
    shaMenu->AgregaFechas(0);
    connect(shaMenu->AgregaBuscar(), &QPushButton::clicked, this, &frmRepVac::cmdBuscar_Click);
    Presenta(sprEmp->ConEncabezado());
    sprEmp->Carga();
}

void frmRepVac::cmdBuscar_Click() {
    if (!Genera(kArchivo, [this] { return ReporteDePermisos(sprEmp->Marcados(), shaMenu->Rango()); })) return;
    MuestraReporte("Reporte de Vacaciones, Incapacidades y Permisos.", Ruta(kArchivo));
}
