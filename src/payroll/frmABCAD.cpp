/*
 * Edits one bonus or discount type of ABONODESC. The request fixes its class, and two radio
 * buttons choose its base. Cargada sets the buttons from the stored code, and Guarda refuses what
 * would upset pending assignments, adds cTipoAD and leaves the writing to DialogoABC. When the key
 * changes, Guarda also moves the assignments to the new key.
 */
#include "payroll/frmABCAD.h"

#include <QVBoxLayout>

#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "payroll/ClaseAD.h"

namespace {

Catalogo Datos(TipoAD::Clase clase) {
    Catalogo::Textos textos = TextosDe(SustantivoDe(clase), clase);
    if (clase == TipoAD::kDescuento) {
        for (QString* leyenda : {&textos.alta, &textos.modificacion, &textos.eliminacion}) *leyenda += ' ';
    }
    return {
        .nombre = "frmABCAD",
        .tamano = {5160, 2790},
        .tabla = "ABONODESC",
        .llave = "cCveAD",
        .llaveDeTexto = true,
        // Nobody may assign or charge a type while its key changes or it goes away.
        .transaccion = Transaccion::kExclusiva,
        .textos = textos,
    };
}

}  // namespace

frmABCAD::frmABCAD(QWidget* padre) : frmABCAD(ClaseDe(Peticion::De(gsParametro).extras.value(0)), padre) {}

frmABCAD::frmABCAD(TipoAD::Clase clase, QWidget* padre) : DialogoABC(Datos(clase), padre), clase_(clase) {
    auto* opciones = new QWidget;
    auto* columna = new QVBoxLayout(opciones);
    columna->setContentsMargins({});
    columna->addWidget(optTipoE);
    columna->addWidget(optTipoP);
    optTipoE->setChecked(true);

    Presenta(Formulario({{"Clave:", Liga("cCveAD", txtCveAD)},
                         {"Nombre:", Liga("cDescAD", NuevaCaja("txtDescAD"))},
                         {"Tipo:", opciones}}),
             NuevaBanda(clase == TipoAD::kBono ? "bono." : "Descuento.", "lblEncabezado"));
}

void frmABCAD::Cargada(const Fila& fila) {
    (Recorta(fila["cTipoAD"].Texto()).endsWith('E') ? optTipoE : optTipoP)->setChecked(true);
    // Disabling the common parent locks both buttons at once while an entry is being deleted.
    optTipoE->parentWidget()->setDisabled(modo() == Peticion::Modo::Eliminar);
}

void frmABCAD::Guarda(clsBDD& bdd, Campos campos) {
    if (modo() == Peticion::Modo::Eliminar) {
        ExigeQueNoEsteEnUso(bdd);
        return DialogoABC::Guarda(bdd, {});
    }
    const TipoAD tipo{clase_, optTipoP->isChecked() ? TipoAD::kPorcentaje : TipoAD::kCantidadFija};
    // This has to come before the save, since CambiaDeBase compares with the code still stored
    // under the old key.
    if (modo() == Peticion::Modo::Modificar && CambiaDeBase(bdd, tipo.base)) {
        // A loan of 1,000 would become one of 1,000 %.
        ExigeQueNoEsteEnUso(bdd, " Mientras los tengan, no puede cambiar entre cantidad fija y porcentaje.");
    }
    campos.emplace_back("cTipoAD", tipo.Codigo());
    DialogoABC::Guarda(bdd, std::move(campos));

    // Assignments left under the old key would silently drop out of the pay.
    if (modo() == Peticion::Modo::Modificar && txtCveAD->text() != llave().Texto()) {
        // Relies on llave() still giving the key that the entry was opened with, even after the
        // save.
        bdd.Actualiza("DETABONODESC", {{"cCveAD", txtCveAD->text()}}, "cCveAD = ?", {llave()});
    }
}

// An unknown code has no base, and may be mended to either.
bool frmABCAD::CambiaDeBase(clsBDD& bdd, TipoAD::Base base) const {
    const auto fila = bdd.LeePrimera("SELECT cTipoAD FROM ABONODESC WHERE cCveAD = ?", {llave()});
    const auto guardado = fila ? TipoAD::Lee((*fila)[0].Texto()) : std::nullopt;
    // With "DE" stored, choosing the percentage gives true. A missing row or a code that Lee
    // refuses gives false.
    return guardado && guardado->base != base;
}

void frmABCAD::ExigeQueNoEsteEnUso(clsBDD& bdd, const QString& consecuencia) const {
    // Only unfinished assignments count: one at 3 of 12 blocks the operation, one at 12 of 12 does
    // not.
    if (bdd.LeePrimera("SELECT 1 FROM DETABONODESC WHERE cCveAD = ? AND rPagoActual < rNumPagos",
                       {llave()})) {
        throw Fallo(
            QString("Hay empleados que tienen este %1 con pagos pendientes.").arg(SustantivoDe(clase_)) +
            consecuencia);
    }
}
