#include "messages/frmAvisosPer.h"

#include "messages/Redaccion.h"
#include "messages/frmABCPersonales.h"

namespace {

std::vector<platform::GridColumn> Columnas() {
    auto columnas = ColumnasDeTexto();
    columnas.insert(columnas.begin() + 1, {"Empleado", 10.25});
    return columnas;
}

}  // namespace

frmAvisosPer::frmAvisosPer()
    : FormaLista({
          .nombre = "frmAvisosPer",
          .leyenda = "Avisos Personalizados.",
          .titulo = "Avisos personales.",
          .subtitulo = "Lista de avisos personalizados.",
          .icono = "avisos_personales",
          .tamano = {8220, 4965},
          .hojas = {HojaSobre("el aviso", Columnas(), false)},
      }) {
    Inicia<frmABCPersonales>(&frmAvisosPer::MuestraAvisos);
}

void frmAvisosPer::MuestraAvisos() {
    Muestra(
        "SELECT idAviso, cNumEmp, cAviso, dInicio, dFin, iActivo FROM AVISOSPER ORDER BY cNumEmp, idAviso");
}
