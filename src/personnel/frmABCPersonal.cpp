/*
 * Builds the employee dialog in three tabs and ties the database record to two things stored
 * outside its row: the photograph and the fingerprint template. The controls are created and
 * presented first, and then the lists are filled by looking the controls up by name. On saving,
 * Valida refuses what could not be completed later, Guarda checks the finger again before writing
 * the row, and Guardada then confirms the template and writes the photo. A dialog that is rejected
 * discards the template through done.
 */
#include "personnel/frmABCPersonal.h"

#include <QGridLayout>
#include <QTabWidget>

#include "controls/Cajas.h"
#include "controls/Listas.h"
#include "core/Esquema.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "personnel/FotoDelEmpleado.h"
#include "personnel/HuellaDelEmpleado.h"
#include "platform/widgets/Look.h"

using Modo = Peticion::Modo;

namespace {

const Catalogo kPersonal{
    .nombre = "frmABCPersonal",
    .tamano = {8535, 5175},
    .tabla = "PERSONAL",
    .llave = "idPersonal",
    // So that two workstations cannot give away the same finger.
    .transaccion = Transaccion::kExclusiva,
    .textos = {.alta = "Alta de Personal.",
               .modificacion = "Modificación de datos de la persona.",
               .eliminacion = "Eliminación de la persona en el sistema.",
               .noEncontrado = "No se encontró la persona a modificar.",
               .agregado = "La persona se ha agregado al sistema.",
               .noAgregado = "No se logró agregar a la persona al sistema.",
               .modificado = "Los datos de la persona se han modificado.",
               .noModificado = "No se lograron modificar los datos de la persona.",
               .pregunta = "¿En verdad desea eliminar la persona del sistema.?",
               .eliminado = "La persona se ha eliminado del sistema.",
               .noEliminado = "No se logró eliminar a la persona.",
               .conservado = "La persona sigue registrada en el sistema."},
};

// One drop-down list: the object name by which it is found, and the query that fills it.
struct Desplegable {
    const char* nombre;
    const char* consulta;
    // What to create first when the list is empty; null if an employee can do without.
    const char* requisito = nullptr;
};

// Each query gives the key first and the visible text second. The names must match those passed to
// Combo in DatosBasicos, because LlenaListas and Faltantes find the lists by them. Supervisors
// have no requisito, so an empty list there does not stop a save.
constexpr Desplegable kDesplegables[]{
    {"cboHorario", "SELECT idHorario, cHorario FROM HORARIOS ORDER BY cHorario, idHorario", "un horario"},
    {"cboPuesto", "SELECT idPuesto, cPuesto FROM PUESTOS ORDER BY idPuesto", "un puesto"},
    {"cboDep", "SELECT idDepto, cDepto FROM DEPTOS ORDER BY idDepto", "un departamento"},
    {"cboSupervisor",
     "SELECT idSupervisor, cSupervisor FROM SUPERVISORES ORDER BY cSupervisor, idSupervisor"},
};

// Labelled controls in two columns. Tab visits them in the order in which they are put.
class Hoja : public QWidget {
public:
    enum Lugar { kIzquierda, kDerecha, kALoAncho };

    // Four grid columns: labels in 0 and 2, controls in 1 and 3. Only the controls stretch, and
    // the space added below keeps the rows at the top.
    Hoja() {
        auto* fila = new QHBoxLayout(this);
        auto* columna = new QVBoxLayout;
        fila->addLayout(columna, 1);
        columna->addLayout(rejilla_);
        columna->addStretch();
        rejilla_->setVerticalSpacing(10);
        for (const int deControles : {1, 3}) {
            rejilla_->setColumnStretch(deControles, 1);
            rejilla_->setColumnMinimumWidth(deControles, platform::twips(2250));
        }
    }

    // Below the last one on its side.
    void Pon(Lugar lugar, const QString& texto, QWidget* control, const QString& nombreDeEtiqueta = {}) {
        // A full-width control has its label on the left, so only the left side is searched for
        // its row. Put it when the right side is no longer than the left, or it would overlap: in
        // DatosBasicos both sides have three rows, and the schedule goes in the fourth.
        const int columna = lugar == kDerecha ? 2 : 0;
        int renglon = 0;
        while (rejilla_->itemAtPosition(renglon, columna)) ++renglon;
        rejilla_->addWidget(NuevaEtiqueta(texto, nombreDeEtiqueta), renglon, columna, Qt::AlignRight);
        // A full-width control spans columns 1 to 3, which also makes its row count as taken on
        // the right.
        rejilla_->addWidget(control, renglon, columna + 1, 1, lugar == kALoAncho ? 3 : 1);
    }

    // Goes into the outer row, beside the grid and not in it.
    void PonAlMargen(QWidget* panel) { layout()->addWidget(panel); }

private:
    // Created before the constructor's body runs, which gives it an owner by adding it to the
    // column.
    QGridLayout* rejilla_ = new QGridLayout;
};

using enum Hoja::Lugar;

}  // namespace

// The order matters: findChild sees only what already hangs from the dialog, so the tabs are
// presented before a control is looked up, and Faltantes counts items, so it comes after
// LlenaListas.
frmABCPersonal::frmABCPersonal(QWidget* padre) : DialogoABC(kPersonal, padre) {
    auto* tabDatos = Nuevo<QTabWidget>("tabDatos");
    tabDatos->addTab(DatosBasicos(), "Datos Básicos");
    tabDatos->addTab(DatosPersonales(), "Datos Personales");
    tabDatos->addTab(DatosExtras(), "Datos extras");
    QLabel* lblFaltantes = NuevaBanda({}, "lblFaltantes");
    Presenta(tabDatos, lblFaltantes);
    findChild<QWidget*>("txtNombre")->setFocus();

    LlenaListas();
    // Said from the start, before three tabs are filled in for nothing.
    lblFaltantes->setText(Faltantes());
    // Someone being deleted needs no schedule, position or department, so the notice is hidden
    // then.
    lblFaltantes->setHidden(modo() == Modo::Eliminar || lblFaltantes->text().isEmpty());
}

QWidget* frmABCPersonal::DatosBasicos() {
    auto* hoja = new Hoja;
    hoja->Pon(kIzquierda, "* Nombre:", Caja("cNombre", "txtNombre", 30));
    hoja->Pon(kDerecha, "Apellidos:", Caja("cApellidos", "txtApellidos", 30));
    // Kept in a member because Valida and Guardada need the number as typed, to name the photo's
    // file.
    hoja->Pon(kIzquierda, "* Núm. empleado:", txtNumero = Caja("cNumEmp", "txtNumero", kLargoNumEmp));
    hoja->Pon(kDerecha, "RFID:", Caja("cPassword", "txtRFID", 15));
    hoja->Pon(kIzquierda, "Fecha de ingreso:", Liga("dIngreso", NuevaFecha("dteIngreso")));
    hoja->Pon(kDerecha, "* Categoría:", Categorias());
    hoja->Pon(kALoAncho, "* Horario:", Combo("idHorario", "cboHorario"));
    hoja->Pon(kALoAncho, "Puesto:", Combo("idPuesto", "cboPuesto"));
    hoja->Pon(kALoAncho, gsDepto, Combo("idDepto", "cboDep"), "lblDepto");
    hoja->Pon(kALoAncho, gsSuperv, Combo("idSupervisor", "cboSupervisor"), "lblSup");
    hoja->PonAlMargen(Identificacion());
    return hoja;
}

// Builds the side panel. The fingerprint is linked to a column like other fields, but the photo is
// not: Cargada shows it and Guardada writes it as a file.
QWidget* frmABCPersonal::Identificacion() {
    imgFoto = new FotoDelEmpleado;
    cmdHuella = new HuellaDelEmpleado(llave().Entero());
    // The button is no ordinary input, so the link is told how to read it and how to fill it:
    // Numero gives the template to store, and Muestra receives the stored one.
    Liga({"idHuella", cmdHuella, [this] { return cmdHuella->Numero(); },
          [this](const Valor& idHuella) { cmdHuella->Muestra(idHuella.Entero()); }});

    auto* panel = new QWidget;
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins({});
    columna->addWidget(imgFoto, 0, Qt::AlignHCenter);
    columna->addWidget(cmdHuella, 0, Qt::AlignHCenter);
    columna->addWidget(
        Liga("iChecaConClave", Nuevo<QCheckBox>("chkSinHuella", "Permitir checar sin huella.")));
    columna->addStretch();
    return panel;
}

QWidget* frmABCPersonal::DatosPersonales() {
    QLineEdit* txtSangre = Caja("cSangre", "txtSangre", 20);
    // Starting values, here and in the birth date below, which is set to 18 years before today.
    txtSangre->setText("RH O+");
    QDateEdit* dteNac = Liga("dNacimiento", NuevaFecha("dteNac"));
    dteNac->setDate(Hoy().addYears(-18));

    auto* hoja = new Hoja;
    hoja->Pon(kIzquierda, "Calle y No.", Caja("cCalle", "txtCalle", 50));
    hoja->Pon(kIzquierda, "Colonia:", Caja("cCol", "txtCol", 50));
    hoja->Pon(kIzquierda, "Ciudad:", Caja("cCiudad", "txtCiudad", 50));
    hoja->Pon(kIzquierda, "Contacto:", Caja("cContacto", "txtContacto", 50));
    hoja->Pon(kIzquierda, "Email:", Caja("cEmail", "txtEmail", 50));
    hoja->Pon(kDerecha, "Teléfono:", Caja("cTelefono", "txtTel", 20));
    hoja->Pon(kDerecha, "Celular:", Caja("cCelular", "txtCel", 20));
    hoja->Pon(kDerecha, "Emergencias:", Caja("cEmergencia", "txtEmerg", 20));
    hoja->Pon(kDerecha, "Alergico a:", Caja("cAlergia", "txtAlergia", 30));
    hoja->Pon(kDerecha, "Tipo de sangre:", txtSangre);
    hoja->Pon(kDerecha, "Fecha de nacimiento:", dteNac);
    return hoja;
}

QWidget* frmABCPersonal::DatosExtras() {
    auto* hoja = new Hoja;
    hoja->Pon(kIzquierda, "No. Seguro social:", Caja("cSegSocial", "txtSegSocial", 50));
    hoja->Pon(kIzquierda, "R.F.C.:", Caja("cRFC", "txtRFC", 50));
    hoja->Pon(kIzquierda, "C.U.R.P.:", Caja("cCURP", "txtCURP", 50));
    return hoja;
}

// Creates a text box limited to maximo characters and links it to its column in one step.
QLineEdit* frmABCPersonal::Caja(const QString& columna, const QString& nombre, int maximo) {
    return Liga(columna, NuevaCaja(nombre, maximo));
}

QComboBox* frmABCPersonal::Combo(const QString& columna, const QString& nombre) {
    return Liga(columna, NuevoCombo(nombre), 0);
}

QComboBox* frmABCPersonal::Categorias() {
    // The list finds the stored key without regard to case, as the payroll finds the category.
    return Liga("cCveSueldo", new usrCombo("cboClasif"), QString());
}

// Runs once, from the constructor. The category list is filled apart because it is a usrCombo with
// a text key, and so it is not in kDesplegables.
void frmABCPersonal::LlenaListas() {
    for (const Desplegable& lista : kDesplegables) {
        LlenaComboItemData(findChild<QComboBox*>(lista.nombre), lista.consulta);
    }
    LlenaUsrCombo(findChild<usrCombo*>("cboClasif"),
                  "SELECT cCveSueldo, cSueldo FROM SUELDOS ORDER BY cCveSueldo");
    // Starts each list on its first entry; an empty one stays without a selection.
    for (QComboBox* lista : findChildren<QComboBox*>()) lista->setCurrentIndex(0);
}

// Names what must be created before an employee can be saved, or returns an empty text. With no
// schedules and no departments it says "Primero debe dar de alta un horario y un departamento."
QString frmABCPersonal::Faltantes() const {
    QStringList faltantes;
    for (const Desplegable& lista : kDesplegables) {
        // Counts what was loaded when the dialog opened, so an entry created elsewhere since then
        // is not noticed.
        if (lista.requisito && findChild<QComboBox*>(lista.nombre)->count() == 0)
            faltantes << lista.requisito;
    }
    if (faltantes.isEmpty()) return {};
    return "Primero debe dar de alta " + QLocale(QLocale::Spanish).createSeparatedList(faltantes) + '.';
}

// The photo is found by the employee number in the record, not by its key.
void frmABCPersonal::Cargada(const Fila& fila) {
    imgFoto->Muestra(fila["cNumEmp"].Texto());
}

// A deletion passes unchecked. Otherwise the empty lists are reported first, and the photo's name
// is looked at only when no list is missing.
bool frmABCPersonal::Valida() {
    if (modo() == Modo::Eliminar) return true;
    QString motivo = Faltantes();
    // Asked now because the photo is written after the record, when the number can no longer be
    // refused.
    if (motivo.isEmpty() && !imgFoto->PuedeGuardarseComo(txtNumero->text())) {
        motivo =
            "La fotografía se guarda con el número de empleado, que no puede quedar vacío ni llevar los "
            "signos "
            "/ \\ :";
    }
    if (!motivo.isEmpty()) AtencionConPitido(this, motivo);
    return motivo.isEmpty();
}

// The check uses the same connection as the write and comes just before it. Under the exclusive
// transaction set in kPersonal, no other workstation can take the finger between the two. If it
// throws, the row is not written.
void frmABCPersonal::Guarda(clsBDD& bdd, Campos campos) {
    cmdHuella->VerificaQueSigaLibre(bdd);
    DialogoABC::Guarda(bdd, std::move(campos));
}

// The row is already stored here, so a failure is reported and undoes nothing. The two attempts
// are separate so that trouble with the fingerprint does not keep the photo from being saved.
void frmABCPersonal::Guardada() {
    if (modo() == Modo::Eliminar) return;
    Intenta(this, "Los datos se guardaron, pero no se logró confirmar la huella. Regístrela de nuevo.",
            [this] { cmdHuella->Confirma(llave().Entero()); });
    Intenta(this, "Los datos se guardaron, pero no la fotografía.",
            [this] { imgFoto->Guarda(txtNumero->text()); });
}

// Accepting and rejecting a dialog both end here, so this one place covers Cancel, Escape and the
// window's close button.
void frmABCPersonal::done(int resultado) {
    // Left behind, a finger read here would be found at the terminal as a template of nobody's.
    if (resultado == Rejected) {
        // Before the base closes the dialog, so that a message about a failure still has its
        // window.
        Intenta(this, "No se logró borrar la huella que no se guardó.", [this] { cmdHuella->Descarta(); });
    }
    DialogoABC::done(resultado);
}
