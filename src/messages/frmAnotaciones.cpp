#include "messages/frmAnotaciones.h"

#include "messages/Redaccion.h"
#include "messages/frmABCAnotacion.h"

frmAnotaciones::frmAnotaciones()
    : FormaLista({
          .nombre = "frmAnotaciones",
          .leyenda = "Anotaciones",
          .titulo = "Anotaciones.",
          .subtitulo = "Lista de anotaciones para avisos al personal.",
          .icono = "anotaciones",
          .tamano = {6390, 4800},
          .hojas = {HojaSobre("la anotación",
                              {{"IDE", 0}, {"Fecha", 9.25}, {"Empleado", 9.37}, {"Anotación", 29}}, false)},
          .minimo = {4800, 4500},
      }) {
    Inicia<frmABCAnotacion>(&frmAnotaciones::MuestraNotas);
}

void frmAnotaciones::MuestraNotas() {
    Muestra("SELECT idNota, dFecha, cNumEmp, cNota FROM ANOTACIONES ORDER BY dFecha DESC, cNumEmp, idNota");
}
