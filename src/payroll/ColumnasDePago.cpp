/*
 * Drives the whole pay grid from one table, in which each column names the field of RenglonPago
 * that it shows. Headings, rounding, totals and cell text all come from walking that table or
 * indexing it. The type of the pointer to member decides the treatment: text is not totalled,
 * counts and amounts are added directly, hours go through decimals, and amounts alone are rounded.
 */
#include "payroll/ColumnasDePago.h"

#include <variant>

namespace {

using R = RenglonPago;
using Texto = QString R::*;
using Cuenta = int R::*;
using Horas = Hora R::*;
using Importe = Moneda R::*;

struct Columna {
    const char* encabezado;
    // A new kind of field needs an alternative here, an overload of Totaliza and a branch in
    // CeldaDePago, whose last line takes whatever is left for an amount.
    std::variant<Texto, Cuenta, Horas, Importe> dato;
    double ancho = 11;
    int decimales = 2;
    Qt::Alignment alineacion = Qt::AlignRight;
};

// The position in this table is the column number that CeldaDePago takes, so moving an entry
// renumbers the ones after it. An entry short of kColumnasDePago would still compile and leave a
// column with no heading and no field.
const std::array<Columna, kColumnasDePago> kColumnas{{
    {.encabezado = "Numero de empleado", .dato = &R::numero, .ancho = 7.62, .alineacion = Qt::AlignLeft},
    {.encabezado = "Nombre del empleado", .dato = &R::nombre, .ancho = 25.87, .alineacion = Qt::AlignLeft},
    {"Dias a trabajar", &R::diasProgramados, 8},
    {"Dias checados", &R::diasChecados, 8},
    {"Dias de vacaciones", &R::diasVacaciones, 8},
    {"Dias de incapacidad", &R::diasIncapacidad, 8},
    {"Dias de permisos", &R::diasPermiso, 8},
    {"Dias de faltas", &R::faltas, 8},
    {"Número de retardos", &R::retardos, 8},
    {"Faltas por llegar tarde", &R::faltasPorRetardo, 8},
    {"Horas a trabajar", &R::horasProgramadas, 8},
    {"Horas a checar", &R::horasEsperadas, 8},
    {"Horas checadas", &R::horasChecadas, 8},
    {"Horas extras excentas", &R::horasExtraExentas, 8},
    {"Horas extras grabables", &R::horasExtraGravables, 8},
    {"Horas de retardos en la entrada", &R::horasDeRetardo, 8},
    {"Sueldo nominal", &R::sueldoNominal},
    {.encabezado = "Sueldo por dia", .dato = &R::porDia, .decimales = 4},
    {.encabezado = "Sueldo por hora", .dato = &R::porHora, .decimales = 4},
    {.encabezado = "Tipo de cálculo", .dato = &R::tipoDeCalculo, .ancho = 8, .alineacion = Qt::AlignHCenter},
    {"Sueldo por hora extra excenta", &R::extraExento},
    {"Sueldo por hora extra grabable", &R::extraGravable},
    {"Sueldo bruto por horas checadas", &R::porHorasChecadas},
    {"Sueldo por vacaciones", &R::porVacaciones},
    {"Sueldo por incapacidad", &R::porIncapacidad},
    {"Sueldo por permisos", &R::porPermisos},
    {"Sueldo bruto excento", &R::brutoExento},
    {"Sueldo bruto grabado", &R::brutoGravado},
    {"Bonos", &R::bonos},
    {"Descuentos", &R::descuentos},
    {"Sueldo neto", &R::neto},
}};

// Leaves text alone, which keeps the row count and the title that TotalesDePago has already put in
// the totals.
void Totaliza(R&, Texto, std::span<const R>) {}

// Serves counts and amounts. Hours fit it too, but an ordinary function is preferred to a
// template, so they go to the overload below.
template <class Cifra>
void Totaliza(R& totales, Cifra R::*dato, std::span<const R> renglones) {
    for (const R& renglon : renglones) totales.*dato += renglon.*dato;
}

void Totaliza(R& totales, Horas dato, std::span<const R> renglones) {
    // The sum is kept in decimals and turned back into hours once, after the loop, not row by row.
    Moneda suma;
    for (const R& renglon : renglones) suma += HoraADecimal(renglon.*dato);
    totales.*dato = DecimalAHora(suma);
}

}  // namespace

std::vector<platform::GridColumn> ColumnasDePago() {
    std::vector<platform::GridColumn> columnas;
    for (const Columna& columna : kColumnas) {
        columnas.push_back({columna.encabezado, columna.ancho, columna.alineacion, columna.decimales});
    }
    return columnas;
}

RenglonPago RedondeaAColumnas(RenglonPago renglon) {
    for (const Columna& columna : kColumnas) {
        if (const auto* importe = std::get_if<Importe>(&columna.dato)) {
            // The first asterisk belongs to the member access and the second follows the pointer
            // that get_if returned. Rates by day and by hour keep four decimals, the other amounts
            // two.
            renglon.** importe = (renglon.**importe).Redondeada(columna.decimales);
        }
    }
    return renglon;
}

RenglonPago TotalesDePago(std::span<const RenglonPago> renglones) {
    RenglonPago totales{.numero = QString::number(renglones.size()), .nombre = "T O T A L E S"};
    for (const Columna& columna : kColumnas) {
        // The lambda is instantiated for each alternative, so the overload of Totaliza is chosen
        // by the field's type.
        std::visit([&](auto dato) { Totaliza(totales, dato, renglones); }, columna.dato);
    }
    return totales;
}

QString CeldaDePago(const RenglonPago& renglon, int columna) {
    // A column out of range throws here, a negative one too, as it becomes a huge index; the plain
    // indexing further down relies on that.
    const auto& dato = kColumnas.at(columna).dato;
    if (const auto* texto = std::get_if<Texto>(&dato)) return renglon.**texto;
    if (const auto* cuenta = std::get_if<Cuenta>(&dato)) return QString::number(renglon.**cuenta);
    if (const auto* horas = std::get_if<Horas>(&dato)) return FormatoHoras(renglon.**horas);
    return (renglon.*std::get<Importe>(dato)).Formato(kColumnas[columna].decimales);
}

QString CeldaDePago(const QString& valor, int columna) {
    // An empty value returns before the column is even looked up.
    if (valor.isEmpty() || !std::holds_alternative<Importe>(kColumnas.at(columna).dato)) return valor;
    const auto importe = LeeMoneda(valor);
    return importe ? importe->Formato(kColumnas[columna].decimales) : valor;
}
