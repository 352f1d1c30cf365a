/*
 * Lets the user enter or correct one row of REGISTRO on top of DialogoABC. Typing a number runs
 * BuscaEmpleado, which fills the read-only boxes; Valida then takes a filled name as proof that
 * the employee exists, and Guarda stores that name with the number. Number and date are tied to
 * their columns with Liga. The time and the type need converting, so Cargada fills them and Guarda
 * reads them back.
 */
#include "reports/frmABCReg.h"

#include "controls/Cajas.h"
#include "core/ClaseRegistro.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "platform/widgets/Look.h"

using namespace platform;

namespace {

const Catalogo kRegistro{.nombre = "frmABCReg",
                         .tamano = {6060, 3900},
                         .tabla = "REGISTRO",
                         .llave = "idRegistro",
                         .textos = {.alta = "Registrar una nueva entrada o salida.",
                                    .modificacion = "Modificar un registro de entrada o salida.",
                                    .agregado = "El registro a sido agregado.",
                                    .noAgregado = "No se logró guardar el registro.",
                                    .modificado = "El registro fue modificado.",
                                    .noModificado = "No se logró guardar el registro."},
                         .nombreCancelar = "cmdSalir"};

// The text is what the user sees and the code of the class is what gets stored. A class missing
// here could not be selected by Cargada, as findData would return -1.
constexpr std::pair<const char*, ClaseRegistro> kClases[]{{"Entrada", ClaseRegistro::Entrada},
                                                          {"Salida a Comer", ClaseRegistro::SalidaComida},
                                                          {"Entrada de comer", ClaseRegistro::EntradaComida},
                                                          {"Salida", ClaseRegistro::Salida},
                                                          {"No le toca", ClaseRegistro::Descanso},
                                                          {"Desconocido", ClaseRegistro::SinHorario}};

}  // namespace

frmABCReg::frmABCReg(QWidget* padre)
    : DialogoABC(kRegistro, padre),
      txtNumEmp(NuevaCaja("txtNumEmp")),
      txtNombre(NuevaCajaDeConsulta("txtNombre")),
      txtHorario(NuevaCajaDeConsulta("txtHorario")),
      txtSup(NuevaCajaDeConsulta("txtSup")),
      txtDep(NuevaCajaDeConsulta("txtDep")),
      dteFecha(Liga("dReg", NuevaFecha("dteFecha"))),
      txtHora(NuevaCaja("txtHora")),
      cboTipoReg(NuevoCombo("cboTipoReg")) {
    Liga("cNumEmp", txtNumEmp);
    // Connected to textChanged, so it also runs when the program sets the number, not just when
    // the user types.
    connect(txtNumEmp, &QLineEdit::textChanged, this, &frmABCReg::BuscaEmpleado);
    // The mask takes two digits, a colon and two digits, but does not limit their value: 99:99 can
    // be typed and is left for Valida to refuse.
    txtHora->setInputMask("99:99;_");
    // A click on the empty box would leave the cursor past its end, where typing does nothing.
    connect(txtHora, &QLineEdit::cursorPositionChanged, this, [this] {
        // An empty masked box reads as ":" because blanks are dropped from text(). A selection is
        // left alone, since moving the cursor would undo it. Moving to 0 raises the signal once
        // more, but the second call changes nothing and the chain ends.
        if (txtHora->text() == ":" && !txtHora->hasSelectedText()) txtHora->setCursorPosition(0);
    });
    for (const auto& [texto, clase] : kClases) cboTipoReg->addItem(texto, Codigo(clase));
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced.
    for (QWidget* corto : std::initializer_list<QWidget*>{txtNumEmp, dteFecha, txtHora}) {
        corto->setFixedWidth(twips(1575));
    }
    Presenta(Formulario({{"Num. Empleado:", txtNumEmp},
                         {"Nombre:", txtNombre},
                         {"Horario actual:", txtHorario},
                         {gsSuperv + ":", txtSup},
                         {gsDepto + ":", txtDep},
                         {"Registrar el día:", dteFecha},
                         {"a las:", txtHora},
                         {"Como:", cboTipoReg}}));
}

// Runs at every change of the number, so typing 123 looks up 1, 12 and 123. The boxes are cleared
// first: a number that is not found, or a failed read, must not leave the previous employee's name
// there for Valida to accept.
void frmABCReg::BuscaEmpleado() {
    for (QLineEdit* caja : {txtNombre, txtHorario, txtSup, txtDep}) caja->clear();
    std::optional<Fila> fila;
    Intenta(this, kFalloAlLeer, [&] {
        // The join with HORARIOS drops employees without a schedule, so they count as not found
        // and cannot be registered. Department and supervisor may be missing and are joined
        // loosely. When several people share the number, the lowest idPersonal wins.
        fila =
            clsBDD(gsConexion)
                .LeePrimera(
                    "SELECT P.cNombre, P.cApellidos, H.cHorario, D.cDepto, S.cSupervisor FROM PERSONAL AS P "
                    "JOIN HORARIOS AS H ON H.idHorario = P.idHorario "
                    "LEFT JOIN DEPTOS AS D ON D.idDepto = P.idDepto "
                    "LEFT JOIN SUPERVISORES AS S ON S.idSupervisor = P.idSupervisor "
                    "WHERE P.cNumEmp = ? ORDER BY P.idPersonal",
                    {Recorta(txtNumEmp->text())});
    });
    if (!fila) return;
    const Fila& empleado = *fila;
    txtNombre->setText(Recorta(empleado["cNombre"].Texto()) + ' ' + Recorta(empleado["cApellidos"].Texto()));
    txtHorario->setText(empleado["cHorario"].Texto());
    txtSup->setText(empleado["cSupervisor"].Texto());
    txtDep->setText(empleado["cDepto"].Texto());
}

Hora frmABCReg::HoraEscrita() const {
    return Hora::DeTexto(txtHora->text());
}

void frmABCReg::Cargada(const Fila& registro) {
    txtHora->setText(FormatoHora(registro["iHora"].HHMM()));
    // A code that is not recognised is shown as "Desconocido". Since Guarda writes every column,
    // saving such a registration replaces its old code with that of SinHorario.
    const ClaseRegistro clase =
        ClaseDeCodigo(registro["cTipoReg"].Texto()).value_or(ClaseRegistro::SinHorario);
    cboTipoReg->setCurrentIndex(cboTipoReg->findData(Codigo(clase)));
}

bool frmABCReg::Valida() {
    const auto rechaza = [this](QLineEdit* caja, const QString& motivo) {
        Atencion(this, motivo);
        // Qt selects the content of an unmasked box that gets the focus as if by Tab, so a wrong
        // number can be typed over.
        caja->setFocus(Qt::TabFocusReason);
        return false;
    };
    // The name is checked in place of the number, as only a successful lookup fills it. This holds
    // for corrections too: if the employee can no longer be found, the registration cannot be
    // saved.
    if (Recorta(txtNombre->text()).isEmpty()) {
        return rechaza(txtNumEmp, "Por favor, especifique un número de empleado válido.");
    }
    // Times are compared as hour and minute digits. 24:00 passes, 24:01 fails the first test and
    // 12:75 fails the second.
    if (HoraEscrita() > Hora(2400) || HoraEscrita().Minutos() > 59) {
        return rechaza(txtHora, "La hora proporcionada es incorrecta.");
    }
    return true;
}

// Every column is written, changed or not, so that number and name always go together.
void frmABCReg::Guarda(clsBDD& bdd, Campos) {
    DialogoABC::Guarda(bdd, {{"cNumEmp", Recorta(txtNumEmp->text())},
                             {"cNombre", Recorta(txtNombre->text())},
                             {"iHora", HoraEscrita()},
                             {"cTipoReg", cboTipoReg->currentData().toString()},
                             {"dReg", dteFecha->date()}});
}
