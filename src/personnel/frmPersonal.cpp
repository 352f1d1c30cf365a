/*
 * Lists the staff with their schedule, category, position, department and supervisor, and opens
 * the windows that belong to one person. The constructor adds a button for each type of leave and
 * one for bonuses and deductions, all through AgregaBoton(), which passes the chosen row's key and
 * name to the button's action. Inicia() receives the edit dialog and the method that fills the
 * grid.
 */
#include "personnel/frmPersonal.h"

#include "core/Globales.h"
#include "payroll/frmAbonoDesc.h"
#include "personnel/frmABCPersonal.h"
#include "personnel/frmFaltoPor.h"

namespace {

// Must keep the order of both the columns in kLista and the SELECT in kConsulta, because cells are
// read and headings replaced by these numbers.
enum Columna { kLlave, kNumero, kNombre, kHuella, kHorario, kCategoria, kPuesto, kDepto, kSupervisor };

const Lista kLista{
    .nombre = "frmPersonal",
    .leyenda = "Personal registrado.",
    .titulo = "Personal.",
    .subtitulo = "Lista del personal registrado en el sistema.",
    .icono = "personal",
    .tamano = {11070, 6330},
    .hojas = {{.columnas = {{"", 0},
                            {"Clave", 11.13},
                            {"Nombre", 25.25},
                            {"Tiene huella", 4.5, Qt::AlignHCenter},
                            {"Horario", 19.87},
                            {"Categoría", 17.25},
                            {"Puesto", 18.25},
                            {"Departamento", 20.12},
                            {"Supervisor", 21.5}},
               .eligeParaModificar = "Por favor seleccione primero a la persona a modificar sus datos.",
               .eligeParaEliminar = "Por favor seleccione primero a la persona a eliminar del sistema."}},
};

// Someone whose position or schedule was deleted is listed too: only here can they be given another.
constexpr char kConsulta[] =
    "SELECT P.idPersonal, P.cNumEmp, coalesce(P.cApellidos, '') || ', ' || coalesce(P.cNombre, '') AS "
    "cNombres, "
    "CASE WHEN P.idHuella > 0 THEN 'Si' ELSE 'No' END AS cHuella, "
    "H.cHorario, C.cSueldo, U.cPuesto, D.cDepto, S.cSupervisor FROM PERSONAL AS P "
    "LEFT JOIN HORARIOS AS H ON H.idHorario = P.idHorario "
    "LEFT JOIN SUELDOS AS C ON C.cCveSueldo = P.cCveSueldo "
    "LEFT JOIN PUESTOS AS U ON U.idPuesto = P.idPuesto "
    "LEFT JOIN DEPTOS AS D ON D.idDepto = P.idDepto "
    "LEFT JOIN SUPERVISORES AS S ON S.idSupervisor = P.idSupervisor "
    "ORDER BY P.cApellidos, P.cNombre, P.idPersonal";

}  // namespace

frmPersonal::frmPersonal() : FormaLista(kLista) {
    // These two headings come from globals, so they replace the fixed ones of kLista when the
    // window is built.
    Rejilla().setHeader(kDepto, gsDepto);
    Rejilla().setHeader(kSupervisor, gsSuperv);

    const auto faltas = [this](const TipoFalta& tipo) {
        // The copy capture stores the TipoFalta itself, not the reference, so the action does not
        // depend on the argument after faltas() returns.
        return [=, this](int idPersonal, const QString& persona) {
            frmFaltoPor::Abre(this, idPersonal, persona, tipo);
        };
    };
    botones->Separacion(180);
    AgregaBoton("cmdVacaciones", "&Vacaciones", 1335, faltas(kVacaciones));
    AgregaBoton("cmdIncapacidad", "&Incapacidad", 1335, faltas(kIncapacidad));
    AgregaBoton("cmdPermisos", "&Permisos", 1335, faltas(kPermiso));
    botones->Separacion(180);
    // Binds the parent window in front, leaving the key and name for AgregaBoton() to supply, as
    // with the leave buttons.
    AgregaBoton("cmdAbonosDesc", "&Bonos y Descuentos", 2055, std::bind_front(&frmAbonoDesc::Abre, this));
    Inicia<frmABCPersonal>(&frmPersonal::muestrapersonal);
}

void frmPersonal::muestrapersonal() {
    // The query turns null name parts into empty text, since joining text with a null gives null:
    // without surnames the name starts with the comma. A null idHuella falls to ELSE and shows No.
    Muestra(kConsulta);
}

void frmPersonal::AgregaBoton(const QString& nombre, const QString& texto, int ancho,
                              std::function<void(int, const QString&)> accion) {
    // The action is copied into the connection, and the row is looked up at each click, so it acts
    // on the current selection.
    connect(botones->ALaIzquierda(nombre, texto, ancho), &QPushButton::clicked, this, [this, accion] {
        const int renglon = RenglonElegido("Por favor seleccione primero a la persona.");
        // A negative row means nobody is chosen, and the action is skipped. The key comes from the
        // zero-width first column.
        if (renglon >= 0) accion(Rejilla().text(renglon, kLlave).toInt(), Rejilla().text(renglon, kNombre));
    });
}
