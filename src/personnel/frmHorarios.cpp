/*
 * Edits weekly schedules, each a name in HORARIOS with its days in DETHORARIO. Selecting an entry
 * in the list loads it into the editor, and Guarda() collects the seven day rows and writes them
 * in one transaction before reloading the list. mostrado_ links the two sides: it is the list row
 * whose contents the editor holds. Closing the window reloads the schedule cache.
 */
#include "personnel/frmHorarios.h"

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "controls/usrTitulo.h"
#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Horarios.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

namespace {

// Marks the list entry that has no record yet; saving it inserts one.
constexpr int kNuevo = -1;

void GuardaHorario(int idHorario, const QString& nombre, const std::vector<DiaHorario>& turnos) {
    clsBDD bdd(gsConexion);
    Transaccion transaccion(bdd);
    // The id from Inserta() replaces kNuevo, so the day rows below attach to the new record.
    if (idHorario == kNuevo) {
        idHorario = bdd.Inserta("HORARIOS", {{"cHorario", nombre}}, "idHorario");
    } else if (bdd.Actualiza("HORARIOS", {{"cHorario", nombre}}, "idHorario = ?", {idHorario}) == 0) {
        // Thrown before any day is written, so no rows are added for a schedule that was deleted
        // meanwhile.
        throw Fallo("El horario ya no existe.");
    }
    // The days are replaced as a set. A failure while adding them skips Confirma(), so the
    // deletion is not confirmed without its replacements.
    bdd.Escribe("DELETE FROM DETHORARIO WHERE idHorario = ?", {idHorario});
    for (const DiaHorario& turno : turnos) AgregaTurno(bdd, idHorario, turno);
    transaccion.Confirma();
}

}  // namespace

frmHorarios::frmHorarios()
    : Forma("frmHorarios", "Catálogo de Horarios."),
      lstHorarios(Nuevo<QListWidget>("lstHorarios")),
      txtNombre(NuevaCaja("txtNombre")) {
    Dimensiona(9915, 6180, kFijo);
    auto* cuerpo = new QWidget;
    auto* rejilla = new QGridLayout(cuerpo);
    rejilla->setContentsMargins({});
    rejilla->addWidget(NuevaEtiqueta("Horarios disponibles:"), 0, 0);
    rejilla->addWidget(lstHorarios, 1, 0);
    rejilla->addWidget(Editor(), 0, 1, 2, 1);
    lstHorarios->setFixedWidth(platform::twips(2550));
    connect(lstHorarios, &QListWidget::currentRowChanged, this, &frmHorarios::MuestraElegido);

    auto* botones = new usrFondoBoton;
    connect(botones->ALaIzquierda("cmdGuardar", "&Guardar cambios", 1815), &QPushButton::clicked, this,
            &frmHorarios::Guarda);
    connect(botones->ALaDerecha("cmdSalir", "&Salir"), &QPushButton::clicked, this, &QDialog::reject);
    auto* titulo =
        new usrTitulo("titulo", "Horarios.", "Lista de horarios disponibles en el sistema.", "horarios");
    setWindowIcon(titulo->Picture());
    Arma(titulo, cuerpo, botones);
    // Comes last because selecting the first entry calls MuestraElegido(), which needs the
    // connection and the day rows that Editor() creates.
    cargaHorarios();
}

QWidget* frmHorarios::Editor() {
    auto* marco = new usrFrame;
    auto* columna = new QVBoxLayout(marco);
    auto* nombre = new QHBoxLayout;
    columna->addLayout(nombre);
    nombre->addWidget(NuevaEtiqueta("Nombre del Horario:"));
    nombre->addWidget(txtNombre);

    auto* semana = new QGridLayout;
    columna->addLayout(semana);
    semana->setVerticalSpacing(2);
    for (int i = 0; const char* encabezado : {"ENTRADA", "SALIDA", "SALE A COMER", "ENTRA DE COMER"}) {
        // Each heading spans two columns: the four start at columns 0, 2, 4 and 6.
        semana->addWidget(NuevaEtiqueta(encabezado), 0, 2 * i++, 1, 2, Qt::AlignCenter);
    }
    // Adding to the end of a deque does not move the rows already in it.
    for (int dia = 1; dia <= 7; ++dia) renglones_.emplace_back(*semana, dia);

    QPushButton* cmdIgual = NuevoBoton("cmdIgual", "Toda la semana igual");
    connect(cmdIgual, &QPushButton::clicked, this, [this] {
        // The first row is also passed to itself, so CopiaLasHorasDe() must accept its own row as
        // the source.
        for (RenglonDeHorario& renglon : renglones_) renglon.CopiaLasHorasDe(renglones_.front());
    });
    auto* pie = new QHBoxLayout;
    columna->addLayout(pie);
    pie->addWidget(cmdIgual);
    pie->addWidget(NuevaEtiqueta("Clic en un día: laborable o de descanso.\n"
                                 "Doble clic en su abreviatura: la hora es del día siguiente."),
                   0, Qt::AlignRight);
    return marco;
}

void frmHorarios::cargaHorarios() {
    // Read before the list is touched, so a failed read leaves the old entries and selection in
    // place.
    const Filas horarios =
        clsBDD(gsConexion).Lee("SELECT idHorario, cHorario FROM HORARIOS ORDER BY cHorario, idHorario");
    const auto agrega = [this](int idHorario, const QString& nombre) {
        (new QListWidgetItem(nombre, lstHorarios))->setData(Qt::UserRole, idHorario);
    };
    // Having no current row makes MuestraElegido() return at once, so emptying the list does not
    // load a schedule on the way.
    lstHorarios->setCurrentRow(-1);
    lstHorarios->clear();
    agrega(kNuevo, " Nuevo Horario ...");
    for (const Fila& horario : horarios) agrega(horario[0].Entero(), horario[1].Texto());
    // Moving from no row to row 0 fires currentRowChanged, which resets the editor for a new
    // schedule.
    lstHorarios->setCurrentRow(0);
}

void frmHorarios::MuestraElegido() {
    const QListWidgetItem* elegido = lstHorarios->currentItem();
    if (!elegido) return;
    const int idHorario = elegido->data(Qt::UserRole).toInt();
    QHash<int, Semana> semanas;
    const auto lee = [&] {
        clsBDD bdd(gsConexion);
        semanas = LeeSemanas(bdd);
    };
    if (idHorario != kNuevo && !Intenta(this, kFalloAlLeer, lee)) {
        // Returns to the entry still in the editor, silently, because a signal would load it again
        // over unsaved edits. If row 2 is shown and reading row 5 fails, the selection goes back
        // to 2 and the editor is unchanged.
        const QSignalBlocker silencio(lstHorarios);
        return lstHorarios->setCurrentRow(mostrado_);
    }
    // Updated only once the read has succeeded, so a save cannot write one schedule's contents to
    // another.
    mostrado_ = lstHorarios->currentRow();
    // A schedule that has lost all its rows is still that schedule: all rest days, not a new one.
    if (idHorario != kNuevo) return Muestra(elegido->text(), semanas.value(idHorario));

    txtNombre->clear();
    for (RenglonDeHorario& renglon : renglones_) renglon.Muestra(renglon.Habitual());
}

void frmHorarios::Muestra(const QString& nombre, const Semana& semana) {
    txtNombre->setText(nombre);
    for (RenglonDeHorario& renglon : renglones_) {
        // To the terminal and the payroll, a day without a row is a rest day.
        DiaHorario descanso = renglon.Habitual();
        descanso.activo = false;
        // Looks the day up by the diaEnt of its usual shift. If the week has rows for days 1 to 5,
        // days 6 and 7 show their usual shift marked inactive.
        renglon.Muestra(semana.Dia(descanso.diaEnt).value_or(descanso));
    }
}

void frmHorarios::Guarda() {
    const int idHorario = lstHorarios->item(mostrado_)->data(Qt::UserRole).toInt();
    std::vector<DiaHorario> turnos;
    for (const RenglonDeHorario& renglon : renglones_) turnos.push_back(renglon.Turno());
    if (!Intenta(this, "No se logró guardar el horario.",
                 [&] { GuardaHorario(idHorario, txtNombre->text(), turnos); })) {
        return;
    }
    AtencionConPitido(this, "Los cambios han sido guardados.");
    // The reload ends on row 0, so after a save the editor holds the new entry, not the schedule
    // just written.
    Intenta(this, kFalloAlLeer, [this] { cargaHorarios(); });
}

void frmHorarios::done(int resultado) {
    // Runs at every close, with or without a save. The result is ignored, so a failed reload does
    // not keep the window open.
    Intenta(this, kFalloAlLeer, CargaCacheHorarios);
    Forma::done(resultado);
}
