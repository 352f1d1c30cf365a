/*
 * Loads the registrations that match a filter and gives their texts cell by cell. The constructor
 * reads the employees first and then the registrations, which it joins to them in memory by the
 * employee key. Each row holds pointers to shared texts and to its employee, so `empleados_` and
 * `textos_` must stay as they are while rows exist. Texto formats a cell only when asked.
 */
#include "reports/ListaDeRegistros.h"

#include "core/Asistencias.h"
#include "core/ClaseRegistro.h"
#include "core/Condiciones.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

namespace {

QString DetectadoComo(const QString& codigo) {
    // A code that ClaseDeCodigo does not recognise is treated like one without a schedule: both
    // show the code itself, so "X" reads "¿X?".
    switch (ClaseDeCodigo(codigo).value_or(ClaseRegistro::SinHorario)) {
        case ClaseRegistro::Entrada: return "Entrada";
        case ClaseRegistro::SalidaComida: return "Salida a comer";
        case ClaseRegistro::EntradaComida: return "Entrada de comida";
        case ClaseRegistro::Salida: return "Salida";
        case ClaseRegistro::Descanso: return "No le toca";
        case ClaseRegistro::SinHorario: break;
    }
    return "¿" + codigo + "?";
}

}  // namespace

// The order must match the values of Columna, since Texto casts the column's position to that
// type.
std::vector<platform::GridColumn> ListaDeRegistros::Columnas() {
    return {{"ide", 0},
            {"Fecha", 11.5},
            {"Num Emp", 10.62},
            {"Nombre del empleado", 27},
            {"Hora de registro", 10, Qt::AlignHCenter},
            {"Detectado como", 18},
            {"Horario asignado", 21.12},
            {gsDepto, 19.75},
            {gsSuperv, 21.87}};
}

ListaDeRegistros::ListaDeRegistros(const FiltroDeRegistros& filtro) {
    clsBDD bdd(gsConexion);
    const Transaccion lectura(bdd, Transaccion::kLectura);
    LeeEmpleados(bdd, filtro);
    // Without employees no registration could be matched, so the second query is skipped.
    if (!empleados_.isEmpty()) LeeRegistros(bdd, filtro);
}

void ListaDeRegistros::LeeEmpleados(clsBDD& bdd, const FiltroDeRegistros& filtro) {
    Condiciones donde("P.cNumEmp IS NOT NULL");
    // A department or supervisor of zero or less sets no condition, and neither does an empty
    // name.
    if (filtro.idDepto > 0) donde.Y("P.idDepto = ?", filtro.idDepto);
    if (filtro.idSupervisor > 0) donde.Y("P.idSupervisor = ?", filtro.idSupervisor);
    if (!filtro.nombre.isEmpty()) donde.Y("P.cNombre LIKE ?", PatronContiene(filtro.nombre));
    // The inner join leaves out employees without a schedule, while the left joins keep those
    // without a department or supervisor.
    bdd.Recorre(
        "SELECT P.cNumEmp, H.cHorario, D.cDepto, S.cSupervisor FROM PERSONAL AS P "
        "JOIN HORARIOS AS H ON H.idHorario = P.idHorario LEFT JOIN DEPTOS AS D ON D.idDepto = P.idDepto "
        "LEFT JOIN SUPERVISORES AS S ON S.idSupervisor = P.idSupervisor" +
            donde.Sql() + " ORDER BY P.idPersonal",
        donde.Parametros(), [this](const Fila& fila) {
            // A key holds a list, as several employees can share one.
            empleados_[LlaveEmpleado(fila[0].Texto())].push_back(
                {fila[1].Texto(), fila[2].Texto(), fila[3].Texto()});
        });
}

// Joining here rather than in the query saves fetching the employee's texts again with every row.
void ListaDeRegistros::LeeRegistros(clsBDD& bdd, const FiltroDeRegistros& filtro) {
    Condiciones donde("cNumEmp IS NOT NULL");
    donde.Y("dReg >= ?", filtro.rango.inicio).Y("dReg <= ?", filtro.rango.fin);
    if (!filtro.numero.isEmpty()) donde.Y("cNumEmp = ?", filtro.numero);

    // Reused for all the rows, so that each can be compared with the one before.
    Registro registro{};
    auto suyos = empleados_.cend();
    const auto agrega = [&](const Fila& fila) {
        // Equal texts share one address through Guarda, so comparing pointers is enough to see
        // that the number changed. The employee is looked up only then, which pays off because the
        // rows of a day come sorted by number.
        if (const QString* numero = Guarda(fila[0].Texto(), registro.numero); numero != registro.numero) {
            registro.numero = numero;
            suyos = empleados_.constFind(LlaveEmpleado(*numero));
        }
        // The number belongs to no employee that passed the filter, so the registration is
        // dropped.
        if (suyos == empleados_.cend()) return;
        registro.llave = fila[1].Entero();
        registro.fecha = fila[2].Fecha();
        registro.hora = fila[3].HHMM();
        registro.nombre = Guarda(fila[4].Texto(), registro.nombre);
        registro.clase = Guarda(fila[5].Texto(), registro.clase);
        // Two employees with the same key give two rows for one registration.
        for (const Empleado& empleado : *suyos) {
            registro.empleado = &empleado;
            registros_.push_back(registro);
        }
    };
    bdd.Recorre("SELECT cNumEmp, idRegistro, dReg, iHora, cNombre, cTipoReg FROM REGISTRO" + donde.Sql() +
                    " ORDER BY dReg, cNumEmp, iHora, idRegistro",
                donde.Parametros(), agrega);
}

// Returns the address of the single stored copy of a text. Comparing with the previous row's text
// first avoids a search in the set when values repeat. `anterior` is null on the first row.
const QString* ListaDeRegistros::Guarda(QString texto, const QString* anterior) {
    return anterior && *anterior == texto ? anterior : &*textos_.insert(std::move(texto)).first;
}

// The row is not checked, so it must be below the number of registrations. A column outside the
// enumeration gives an empty text.
QString ListaDeRegistros::Texto(int renglon, int columna) const {
    const Registro& registro = registros_[renglon];
    switch (static_cast<Columna>(columna)) {
        case kLlave: return QString::number(registro.llave);
        case kFecha: return FormatoFecha(registro.fecha);
        case kNumero: return *registro.numero;
        case kNombre: return *registro.nombre;
        case kHora: return FormatoHora(registro.hora);
        case kClase: return DetectadoComo(*registro.clase);
        case kHorario: return registro.empleado->horario;
        case kDepto: return registro.empleado->depto;
        case kSupervisor: return registro.empleado->supervisor;
    }
    return {};
}
