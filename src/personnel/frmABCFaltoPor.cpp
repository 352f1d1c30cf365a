/*
 * Edits one period of leave: its dates, the percentage paid and the notes. The request's extra
 * parts decide the type of leave and the employee, and both must be known before the form is
 * built, because the type picks the column from which the starting percentage is read. Guarda adds
 * to a new record the two values that have no control.
 */
#include "personnel/frmABCFaltoPor.h"

#include <QVBoxLayout>

#include "controls/usrFrame.h"
#include "core/Globales.h"
#include "core/Texto.h"

namespace {

// Positions in the request's extras. "Para: <name>" is itself split at its colon, so kPara only
// holds the place that makes kNombre the fourth.
enum Extra { kLetra, kIdPersonal, kPara, kNombre };

Catalogo Datos() {
    Catalogo::Textos textos = TextosDe("registro", {});
    // The type of leave completes the caption.
    textos.alta = "Alta de ";
    textos.modificacion = "Modificación de ";
    textos.eliminacion = "Eliminación de ";
    textos.pregunta = "¿En verdad desea eliminar el registro?";
    return {.nombre = "frmABCFaltoPor",
            .tamano = {4815, 3900},
            .tabla = "FALTOPOR",
            .llave = "idFaltoPor",
            .textos = textos};
}

}  // namespace

frmABCFaltoPor::frmABCFaltoPor(QWidget* padre)
    : DialogoABC(Datos(), padre),
      tipo_(LeeTipoFalta(peticion().extras.value(kLetra))),
      idPersonal_(EnteroInicial(peticion().extras.value(kIdPersonal))) {
    // Completes the caption: "Alta de " becomes "Alta de Vacaciones."
    setWindowTitle(windowTitle() + tipo_.titulo);
    QWidget* periodo = Periodo(PorcentajeDeLaCategoria());
    Presenta(periodo, NuevaBanda(peticion().extras.value(kNombre), "lblNombre"));
}

// Builds the form and links each control to its column of FALTOPOR; the percentage given is the
// box's starting text.
QWidget* frmABCFaltoPor::Periodo(Moneda porcentaje) {
    auto* marco = new usrFrame;
    auto* columna = new QVBoxLayout(marco);

    auto* fechas = new QHBoxLayout;
    columna->addLayout(fechas);
    fechas->addWidget(NuevaEtiqueta("Inicio:"));
    fechas->addWidget(Liga("dInicio", NuevaFecha("dteInicio")), 1);
    fechas->addWidget(NuevaEtiqueta("Fin:"));
    fechas->addWidget(Liga("dFin", NuevaFecha("dteFin")), 1);

    QLineEdit* txtSueldo = LigaImporte("rPorcSueldo", NuevaCaja("txtSueldo"));
    txtSueldo->setText(porcentaje.Texto());
    auto* pago = new QHBoxLayout;
    columna->addLayout(pago);
    pago->addWidget(NuevaEtiqueta("La hora se paga a un porcentaje del:"));
    pago->addWidget(txtSueldo, 1);
    pago->addWidget(NuevaEtiqueta("%"));

    columna->addWidget(NuevaEtiqueta("Anotaciones:"));
    columna->addWidget(Liga("cObs", NuevoMemo("txtObs", 254)));
    return marco;
}

// Reads the whole SUELDOS row because the column depends on the type: rPorcVac for V, rPorcInc for
// I, rPorcPerm for P. When the employee or their category is not found, the result is a default
// Moneda.
Moneda frmABCFaltoPor::PorcentajeDeLaCategoria() const {
    const auto categoria = clsBDD(gsConexion)
                               .LeePrimera(
                                   "SELECT S.* FROM PERSONAL AS P "
                                   "JOIN SUELDOS AS S ON S.cCveSueldo = P.cCveSueldo WHERE P.idPersonal = ?",
                                   {idPersonal_});
    return categoria ? (*categoria)[tipo_.columnaDelPorcentaje].Importe() : Moneda();
}

void frmABCFaltoPor::Guarda(clsBDD& bdd, Campos campos) {
    // Only a new record needs its type and its owner; a modification leaves both columns out.
    if (modo() == Peticion::Modo::Nuevo) {
        campos.emplace_back("cTipoFalta", tipo_.letra);
        campos.emplace_back("idPersonal", idPersonal_);
    }
    DialogoABC::Guarda(bdd, std::move(campos));
}
