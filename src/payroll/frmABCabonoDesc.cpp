/*
 * Edits one row of DETABONODESC: a bonus or discount of one employee, paid in instalments. Each
 * edit of the total, the number of instalments or the current one leads to CalculaPagos, which
 * caps the current instalment and refills the three read-only boxes from a PlanDePagos. For a
 * loaded fixed row, aplicado_ replaces the plan's applied amount until the current instalment is
 * retyped. Valida compares the boxes with the loaded row, and Guarda makes sure that the database
 * has not moved on before Derivados turns the boxes into fields.
 */
#include "payroll/frmABCabonoDesc.h"

#include <QGridLayout>

#include "controls/Cajas.h"
#include "controls/usrFrame.h"
#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "payroll/ClaseAD.h"
#include "payroll/PlanDePagos.h"

using Modo = Peticion::Modo;

namespace {

Catalogo Datos(TipoAD::Clase clase) {
    Catalogo::Textos textos = TextosDe("registro", clase);
    textos.conservado = "El registro sigue activo en el sistema.";
    return {
        .nombre = "frmABCabonoDesc",
        .tamano = {7140, 3555},
        .tabla = "DETABONODESC",
        .llave = "idAbonoDesc",
        // No closing may run between checking the row and writing it.
        .transaccion = Transaccion::kExclusiva,
        .textos = textos,
    };
}

Filas LeeTipos(TipoAD::Clase clase) {
    // The key settles the order of types that share a name.
    return clsBDD(gsConexion)
        .Lee("SELECT * FROM ABONODESC WHERE cTipoAD LIKE ? ORDER BY cDescAD, cCveAD", {LetraDe(clase) + '%'});
}

QLineEdit* NuevoNumero(const QString& nombre) {
    QLineEdit* caja = NuevaCaja(nombre);
    caja->setText("0");
    caja->setAlignment(Qt::AlignRight);
    return caja;
}

QLineEdit* NuevoDerivado(const QString& nombre) {
    QLineEdit* caja = NuevoNumero(nombre);
    caja->setReadOnly(true);
    // Tab skips the box, but a click still lets the user select and copy its text.
    caja->setFocusPolicy(Qt::ClickFocus);
    QPalette colores = caja->palette();
    colores.setColor(QPalette::Base, QColor(0xFFFFE1));
    caja->setPalette(colores);
    return caja;
}

bool MismasCantidades(const Fila& una, const Fila& otra) {
    return std::ranges::all_of(
        QStringList{"rTotalDescuento", "rAdescontar", "rNumPagos", "rPagoActual", "rDescontado",
                    "rPorDescontar"},
        [&](const QString& columna) { return una[columna].Texto() == otra[columna].Texto(); });
}

}  // namespace

// The example in the header gives "D", "7", "De" and " Peña María". The third is a fixed word and
// is skipped. Missing fields read as empty, so a short request gives employee 0 and no name.
frmABCabonoDesc::Destino frmABCabonoDesc::Destino::De(const QStringList& extras) {
    return {ClaseDe(extras.value(0)), extras.value(1).toInt(), extras.value(3)};
}

QStringList frmABCabonoDesc::Destino::Extras() const {
    return {LetraDe(clase), QString::number(idPersonal), "De", nombre};
}

frmABCabonoDesc::frmABCabonoDesc(QWidget* padre)
    : frmABCabonoDesc(Destino::De(Peticion::De(gsParametro).extras), padre) {}

frmABCabonoDesc::frmABCabonoDesc(const Destino& destino, QWidget* padre)
    : DialogoABC(Datos(destino.clase), padre),
      destino_(destino),
      tipos_(LeeTipos(destino.clase)),
      txtTotalDescuento(NuevoNumero("txtTotalDescuento")),
      txtNumPagos(NuevoNumero("txtNumPagos")),
      txtPagoActual(NuevoNumero("txtPagoActual")),
      txtADescontar(NuevoDerivado("txtADescontar")),
      txtDescontado(NuevoDerivado("txtDescontado")),
      txtPorDescontar(NuevoDerivado("txtPorDescontar")) {
    for (const Fila& tipo : tipos_) cboDescuento->AddItem(tipo["cDescAD"].Texto(), tipo["cCveAD"].Texto());
    Liga("cCveAD", cboDescuento, {});
    LigaImporte("rTotalDescuento", txtTotalDescuento);
    LigaImporte("rNumPagos", txtNumPagos);
    LigaImporte("rPagoActual", txtPagoActual);
    Presenta(Cuerpo(), NuevaBanda("Para: " + destino.nombre, "lblEncabezado"));

    // Hidden explicitly, because CambiaDeTipo reads this state to know whether the former type was
    // a percentage.
    lblPorcentaje->hide();
    connect(cboDescuento, &QComboBox::currentIndexChanged, this, &frmABCabonoDesc::CambiaDeTipo);
    // These two only recalculate. The current instalment has a slot of its own, since typing there
    // also discards the applied amount.
    for (QLineEdit* caja : {txtTotalDescuento, txtNumPagos}) {
        connect(caja, &QLineEdit::textChanged, this, &frmABCabonoDesc::CalculaPagos);
    }
    connect(txtPagoActual, &QLineEdit::textChanged, this, &frmABCabonoDesc::CambiaDePagoActual);
    if (!tipos_.empty()) cboDescuento->ListIndex(0);
}

QWidget* frmABCabonoDesc::Cuerpo() {
    auto* marco = new usrFrame;
    auto* rejilla = new QGridLayout(marco);
    // Puts a caption and its control side by side. `ancho` is the number of columns that the
    // control spans: 4 takes it from column 1 to column 4, over the percent sign and the derived
    // boxes.
    const auto pon = [&](int renglon, int columna, const QString& deBono, const QString& deDescuento,
                         QWidget* control, int ancho = 1) {
        rejilla->addWidget(NuevaEtiqueta(destino_.clase == TipoAD::kBono ? deBono : deDescuento), renglon,
                           columna, Qt::AlignRight);
        rejilla->addWidget(control, renglon, columna + 1, 1, ancho);
    };
    pon(0, 0, "Bono:", "Descuento:", cboDescuento, 4);
    pon(1, 0, "Es en base a", "Es en base a", lblBase, 4);
    pon(2, 0, "Total del bono:", "Total del descuento:", txtTotalDescuento);
    pon(3, 0, "Número de pagos:", "Número de descuentos:", txtNumPagos);
    pon(4, 0, "Va en el pago:", "Va en el descuento:", txtPagoActual);
    pon(2, 3, "Cantidad a pagar:", "Cantidad a descontar:", txtADescontar);
    pon(3, 3, "Cantidad pagada:", "Cantidad descontada:", txtDescontado);
    pon(4, 3, "Cantidad faltante:", "Faltan por descontar:", txtPorDescontar);

    QSizePolicy conSuLugar(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The hidden percent sign keeps its space, so the columns do not jump when the type changes.
    conSuLugar.setRetainSizeWhenHidden(true);
    lblPorcentaje->setSizePolicy(conSuLugar);
    rejilla->addWidget(lblPorcentaje, 2, 2);
    return marco;
}

QString frmABCabonoDesc::Codigo() const {
    const int elegido = cboDescuento->ListIndex();
    // Without a selection the index is negative and must not reach tipos_. The empty code then
    // counts as not being a percentage.
    return elegido < 0 ? QString() : Recorta(tipos_[elegido]["cTipoAD"].Texto());
}

void frmABCabonoDesc::CambiaDeTipo() {
    const QString codigo = Codigo();
    lblBase->setText(codigo.isEmpty()       ? ""
                     : codigo.endsWith('E') ? "una cantidad fija."
                                            : "un porcentaje del sueldo bruto.");
    // Has to be read before setVisible changes it. isHidden gives the label's own state, whereas
    // isVisible would also be false while the dialog is not yet on screen.
    const bool eraPorcentaje = !lblPorcentaje->isHidden();
    lblPorcentaje->setVisible(EsPorcentaje());
    // From one fixed type to another the amounts stay, for closings may have moved them off the even plan.
    if (EsPorcentaje() != eraPorcentaje) CalculaPagos();
}

// Runs when the text of the box changes, but not for the caps that TopaPagoActual writes. With 12
// instalments, typing 15 leaves 12 in the box, and the last line makes 12 the given value too.
// Raising the number to 20 later therefore keeps 12.
void frmABCabonoDesc::CambiaDePagoActual() {
    aplicado_.reset();
    pagoActualDado_ = txtPagoActual->text();
    CalculaPagos();
    // What was too high when it was typed does not come back.
    pagoActualDado_ = txtPagoActual->text();
}

// Starts from the value given, not from the box, so that a cap can be undone. With 7 given,
// cutting 12 instalments down to 1 shows 1, and going on to 15 shows 7 again.
void frmABCabonoDesc::TopaPagoActual() {
    const auto numPagos = LeeMoneda(txtNumPagos->text());
    const auto dado = LeeMoneda(pagoActualDado_);
    const bool excede = !EsPorcentaje() && numPagos && dado && *dado > *numPagos;
    const QString texto = excede ? numPagos->Texto() : pagoActualDado_;
    if (texto == txtPagoActual->text()) return;
    // Without the blocker, CambiaDePagoActual would take the cap for typing, forget the given
    // value and reset aplicado_.
    const QSignalBlocker noEsDelUsuario(txtPagoActual);
    txtPagoActual->setText(texto);
}

void frmABCabonoDesc::CalculaPagos() {
    TopaPagoActual();
    // Cleared first, so that neither the early return nor a Fallo leaves amounts of an earlier
    // calculation on view.
    for (QLineEdit* caja : {txtADescontar, txtDescontado, txtPorDescontar}) caja->clear();
    const auto total = LeeMoneda(txtTotalDescuento->text());
    const auto numPagos = LeeMoneda(txtNumPagos->text());
    const auto pagoActual = LeeMoneda(txtPagoActual->text());
    if (EsPorcentaje() || !total || !numPagos || !pagoActual) return;

    try {
        const PlanDePagos plan = PlanDePagos::De(*total, *numPagos, *pagoActual);
        txtADescontar->setText(plan.cuota.Fijo(2));
        // Say 300 was applied to a total of 1,000 that is now raised to 1,200: the boxes show 300
        // applied and 900 to come, whatever an even plan gives for the current instalment. The
        // instalment itself still comes from the plan.
        if (aplicado_) {
            // Unrounded, for the boxes are saved as they read.
            txtDescontado->setText(aplicado_->Texto());
            txtPorDescontar->setText((*total - *aplicado_).Texto());
        } else {
            txtDescontado->setText(plan.aplicado.Fijo(2));
            txtPorDescontar->setText(plan.faltante.Fijo(2));
        }
    } catch (const Fallo&) {
        // The user may be halfway through a number. The boxes stay empty, which Aceptar refuses.
    }
}

Campos frmABCabonoDesc::Derivados() const {
    // A percentage has no amount per instalment and no remainder, so both are saved as zero. A row
    // that was loaded as a fixed amount restarts its applied amount at zero as well. cargada_ can
    // be dereferenced because Cargada sets it before the flag.
    if (EsPorcentaje()) {
        // Only closings know what a percentage has come to so far.
        const Moneda aplicado = cargadaComoPorcentaje_ ? (*cargada_)["rDescontado"].Importe() : Moneda();
        return {{"rAdescontar", Moneda()}, {"rDescontado", aplicado}, {"rPorDescontar", Moneda()}};
    }
    const auto importe = [](const QLineEdit* caja) {
        // Empty is how CalculaPagos marks an amount that it could not work out, so an empty box is
        // refused whatever LeeMoneda makes of it.
        if (const auto leido = LeeMoneda(caja->text()); leido && !caja->text().isEmpty()) return *leido;
        throw Fallo("Los pagos exceden la cantidad máxima que maneja el sistema.");
    };
    return {{"rAdescontar", importe(txtADescontar)},
            {"rDescontado", importe(txtDescontado)},
            {"rPorDescontar", importe(txtPorDescontar)}};
}

// Counts on the linked controls already holding the row, since EsPorcentaje reads the combo.
// aplicado_ has to be set after they are filled, because a change in txtPagoActual resets it.
void frmABCabonoDesc::Cargada(const Fila& fila) {
    cargada_ = fila;
    cargadaComoPorcentaje_ = EsPorcentaje();
    if (!cargadaComoPorcentaje_) aplicado_ = fila["rDescontado"].Importe();
    CalculaPagos();
    if (EsPorcentaje()) return;
    // The stored amounts replace the calculated ones. If the row has a total of 1,000, 300 applied
    // and 699.99 to come, the box shows 699.99 and not 700, and ComoSeCargo can recognise the row
    // as untouched.
    txtDescontado->setText(fila["rDescontado"].Importe().Texto());
    txtPorDescontar->setText(fila["rPorDescontar"].Importe().Texto());
}

bool frmABCabonoDesc::Valida() {
    if (modo() == Modo::Eliminar) return true;
    // Each check shows its own warning and moves the focus, so the second runs only if the first
    // passes.
    if (cboDescuento->ListIndex() >= 0) return CubreLoAplicado() && QuedaQuienLoCobre();
    const QString aviso = tipos_.empty() ? "Primero dé de alta un %1 en el catálogo de Bonos y Descuentos."
                                         : "Por favor seleccione primero el %1.";
    AtencionConPitido(this, aviso.arg(SustantivoDe(destino_.clase)));
    cboDescuento->setFocus();
    return false;
}

// What the closings applied was charged, so a total lowered below it could only be met by paying some back.
// It is the amount that the row was stored with: typing the current instalment restates the box, not what was
// charged.
bool frmABCabonoDesc::CubreLoAplicado() {
    if (EsPorcentaje() || !cargada_ || cargadaComoPorcentaje_) return true;
    const auto total = LeeMoneda(txtTotalDescuento->text());
    const Moneda aplicado = (*cargada_)["rDescontado"].Importe();
    // With a stored total of 1,000 and 600 applied, 700 passes and 500 is refused. A total that is
    // not lowered passes even if more than that was applied, so such a row can still be saved. An
    // unreadable total also passes here, but it leaves the derived boxes empty and Derivados
    // throws.
    if (!total || *total >= (*cargada_)["rTotalDescuento"].Importe() || *total >= aplicado) return true;
    AtencionConPitido(this,
                      QString("El total no puede ser menor que la cantidad ya %1 (%2).")
                          .arg(destino_.clase == TipoAD::kBono ? "pagada" : "descontada", aplicado.Texto()));
    txtTotalDescuento->setFocus();
    return false;
}

// Closings charge only the rows with an instalment to come, so money left on any other would never be
// charged.
bool frmABCabonoDesc::QuedaQuienLoCobre() {
    const auto faltante = LeeMoneda(txtPorDescontar->text());
    const auto numPagos = LeeMoneda(txtNumPagos->text());
    const auto pagoActual = LeeMoneda(txtPagoActual->text());
    // With 100 still to come, 12 of 12 is refused and 11 of 12 passes. With nothing to come, 12 of
    // 12 passes too.
    if (EsPorcentaje() || !faltante || !numPagos || !pagoActual || *faltante <= Moneda() ||
        *pagoActual < *numPagos || ComoSeCargo()) {
        return true;
    }
    const bool bono = destino_.clase == TipoAD::kBono;
    AtencionConPitido(this,
                      QString("Quedan %1 por %2 y no queda ningún %3: aumente el número de %3s.")
                          .arg(faltante->Texto(), bono ? "pagar" : "descontar", bono ? "pago" : "descuento"));
    txtNumPagos->setFocus();
    return false;
}

// A stored row accepted as it was loaded is saved as it was, whatever a closing would make of it.
bool frmABCabonoDesc::ComoSeCargo() const {
    const std::pair<const char*, const QLineEdit*> cajas[]{
        {"rTotalDescuento", txtTotalDescuento}, {"rNumPagos", txtNumPagos},
        {"rPagoActual", txtPagoActual},         {"rDescontado", txtDescontado},
        {"rPorDescontar", txtPorDescontar},
    };
    // A new row has no cargada_ and so never counts as untouched. The boxes are compared as
    // amounts, not as text, so "12" equals "12.00", and a box that cannot be read equals nothing.
    return cargada_ && cboDescuento->Value().toString() == (*cargada_)["cCveAD"].Texto() &&
           std::ranges::all_of(cajas, [&](const auto& caja) {
               return LeeMoneda(caja.second->text()) == (*cargada_)[caja.first].Importe();
           });
}

void frmABCabonoDesc::Guarda(clsBDD& bdd, Campos campos) {
    if (modo() != Modo::Eliminar) {
        // Checked through the same bdd as the save and before any field is added. A deletion
        // writes no amounts and skips this.
        ExigeQueNadaHayaCambiado(bdd);
        campos.emplace_back("idPersonal", destino_.idPersonal);
        std::ranges::copy(Derivados(), std::back_inserter(campos));
    }
    DialogoABC::Guarda(bdd, std::move(campos));
}

// What the boxes show was worked out from the type and the row as they were when the dialog opened.
void frmABCabonoDesc::ExigeQueNadaHayaCambiado(clsBDD& bdd) const {
    const QString reabra = " Cancele y vuelva a abrir el registro.";
    // Relies on Valida having refused an empty selection, for a negative index would read outside
    // tipos_.
    const Fila& tipo = tipos_[cboDescuento->ListIndex()];
    // The kind has to match as well as the key. If the type went from DE to DP meanwhile, an
    // amount of 500 would be saved as 500 %.
    if (!bdd.LeePrimera("SELECT 1 FROM ABONODESC WHERE cCveAD = ? AND cTipoAD = ?",
                        {tipo["cCveAD"], tipo["cTipoAD"]})) {
        throw Fallo(
            QString("Otro usuario cambió o eliminó \"%1\" en el catálogo.").arg(cboDescuento->Text()) +
            reabra);
    }
    if (!cargada_) return;
    const auto actual = bdd.LeePrimera("SELECT * FROM DETABONODESC WHERE idAbonoDesc = ?", {llave()});
    // If a closing moved the row from instalment 3 to 4 meanwhile, saving the boxes would put it
    // back to 3 and that instalment would be charged again.
    if (actual && !MismasCantidades(*actual, *cargada_)) {
        throw Fallo("Un cierre de periodo u otro usuario cambió sus cantidades mientras estaba abierto." +
                    reabra);
    }
}
