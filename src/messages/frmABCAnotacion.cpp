#include "messages/frmABCAnotacion.h"

#include "controls/Cajas.h"
#include "core/Globales.h"
#include "core/Texto.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCAnotacion",
        .tamano = {5895, 3720},
        .tabla = "ANOTACIONES",
        .llave = "idNota",
        .textos = {.alta = "Crear una nueva anotación",
                   .modificacion = "Modificar la anotación.",
                   .eliminacion = "Eliminar la anotación.",
                   .noEncontrado = "No se encontró la anotación a modificar.",
                   .agregado = "La anotación se ha agregado.",
                   .noAgregado = "No se logró agregar la anotación.",
                   .modificado = "La anotación se ha modificado.",
                   .noModificado = "No se logró modificar la anotación.",
                   .pregunta = "¿En verdad desea eliminar la anotación.?",
                   .eliminado = "La anotación se ha eliminado.",
                   .noEliminado = "No se logró eliminar la anotación.",
                   .conservado = "La anotación sigue registrada en el sistema."},
    };
}

}  // namespace

frmABCAnotacion::frmABCAnotacion(QWidget* padre) : DialogoABC(Datos(), padre) {
    QDateEdit* dteFecha = Liga("dFecha", NuevaFecha("dteFecha"));
    dteFecha->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLineEdit* txtNumEmp = Liga("cNumEmp", NuevaCaja("txtNumEmp", 35));
    connect(txtNumEmp, &QLineEdit::textChanged, this, &frmABCAnotacion::MuestraNombre);

    Presenta(Formulario({{"Fecha:", dteFecha},
                         {"Num. Empleado:", txtNumEmp},
                         {"", txtNombre},
                         {"Anotación:", Liga("cNota", NuevoMemo("txtNota"))}}));
    HazAjustable();
}

void frmABCAnotacion::MuestraNombre(const QString& numEmp) {
    txtNombre->clear();
    Intenta(this, kFalloAlLeer, [&] {
        const auto empleado =
            clsBDD(gsConexion)
                .LeePrimera("SELECT cNombre, cApellidos FROM PERSONAL WHERE cNumEmp = ? ORDER BY idPersonal",
                            {Recorta(numEmp)});
        if (!empleado) return;
        txtNombre->setText(Recorta((*empleado)["cNombre"].Texto()) + ' ' +
                           Recorta((*empleado)["cApellidos"].Texto()));
        txtNombre->setCursorPosition(0);
    });
}
