#include "messages/frmABCPersonales.h"

#include <QGridLayout>

#include "controls/usrFrame.h"
#include "messages/Redaccion.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCPersonales",
        .tamano = {7275, 2790},
        .tabla = "AVISOSPER",
        .llave = "idAviso",
        .textos = TextosDeAviso("Aviso Personal"),
    };
}

}  // namespace

frmABCPersonales::frmABCPersonales(QWidget* padre) : DialogoDeTexto(Datos(), padre) {
    auto* marco = new usrFrame;
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(NuevaEtiqueta("Clave del empleado al que mostrará el aviso:"), 0, 0);
    rejilla->addWidget(Liga("cNumEmp", NuevaCaja("txtNumEmp")), 0, 1);
    rejilla->addWidget(NuevaEtiqueta("Texto del aviso."), 1, 0);
    rejilla->addWidget(Liga("cAviso", NuevaCaja("txtTexto", 254)), 2, 0, 1, 2);
    rejilla->addWidget(Vigencia(), 3, 0);
    rejilla->addWidget(Activar("Activar el aviso."), 3, 1, Qt::AlignTop);
    rejilla->setRowStretch(4, 1);
    Presenta(marco);
    HazAjustable();
}
