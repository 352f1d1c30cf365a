/*
 * Writes the leave report as an HTML page. ReporteDePermisos reads the leave of the period in one
 * go, opens the common page, writes the heading and then hands each employee's share to
 * EscribeEmpleado. An employee has a row for each leave, or a single row saying that there is
 * none. The rows must keep the seven cells of the heading.
 */
#include "reports/ReporteDePermisos.h"

#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Permisos.h"
#include "core/Reloj.h"
#include "core/clsBDD.h"
#include "reports/NombreDelPermiso.h"
#include "reports/PaginaDeReporte.h"

namespace {

// The dates are printed as the user gave them, even when they are the wrong way round.
void EscribeEncabezado(PaginaHTML& pagina, RangoDeDias rango) {
    pagina
        .Linea(
            "<center><font face='arial' size='5'>"
            "REPORTE DE PERMISOS POR VACACIONES, INCAPACIDADES Y PERMISOS.</font></center>")
        .Linea("<br>")
        .Linea("FECHA: " + FormatoFechaHora(Ahora()) + "<br>")
        .Linea("INICIO: " + FormatoFecha(rango.inicio) + "<br>")
        .Linea("FIN: " + FormatoFecha(rango.fin) + "<br>")
        .Linea("<br><br>")
        .Linea("<table border='1' cellspacing='0' cellpadding='0' width='100%'>")
        .Linea("<tr>")
        .Linea("<th width='80'>Num. Empleado</th>")
        .Linea("<th width='*'>Nombre del empleado</th>")
        .Linea("<th width='80'>Desde el</th>")
        .Linea("<th width='80'>Hasta el</th>")
        .Linea("<th width='80'>Tipo de<br>falta</th>")
        .Linea("<th width='80'>Sueldo</th>")
        .Linea("<th width='*'>Observaciones</th>")
        .Linea("</tr>");
}

void EscribeEmpleado(PaginaHTML& pagina, const EmpleadoListado& empleado, std::span<const Permiso> suyos) {
    // Number and name are repeated on every row, so that each can be read by itself. Both are
    // escaped because they are plain text.
    const auto abreRenglon = [&] {
        pagina.Linea("<tr>")
            .Linea(CeldaCentradaHTML(EscapaHTML(empleado.numero)))
            .Linea(CeldaHTML(EscapaHTML(empleado.nombre)));
    };
    if (suyos.empty()) {
        abreRenglon();
        // Four blanks stand for the two dates, the type and the pay; with number, name and the
        // message they make seven cells.
        for (int i = 0; i < 4; ++i) pagina.Linea(CeldaHTML("&nbsp;"));
        pagina.Linea(CeldaHTML("No se cuenta con permisos.")).Linea("</tr>");
    }

    // The span is read-only, so a copy is sorted by first day. Leaves that start on the same day
    // keep the order they came in. With no leave the copy is empty and the loop below writes
    // nothing.
    std::vector<Permiso> permisos(suyos.begin(), suyos.end());
    std::ranges::stable_sort(permisos, {}, &Permiso::inicio);
    for (const Permiso& permiso : permisos) {
        abreRenglon();
        pagina.Linea(CeldaCentradaHTML(FormatoFecha(permiso.inicio)))
            .Linea(CeldaCentradaHTML(FormatoFecha(permiso.fin)))
            .Linea(CeldaCentradaHTML(NombreDelPermiso(permiso.tipo)))
            .Linea("<td align='right'>" + permiso.porcentaje.Formato() + "</td>")
            .Linea(CeldaHTML(EscapaHTML(permiso.observaciones)))
            .Linea("</tr>");
    }
}

}  // namespace

PaginaHTML ReporteDePermisos(const Plantilla& empleados, RangoDeDias rango) {
    clsBDD bdd(gsConexion);
    // Permisos gets the earlier date first whichever way the user entered them: from the 20th to
    // the 5th it is asked for the 5th to the 20th.
    const Permisos permisos(bdd, std::min(rango.inicio, rango.fin), std::max(rango.inicio, rango.fin));

    PaginaHTML pagina = AbrePaginaDeReporte();
    EscribeEncabezado(pagina, rango);
    for (const EmpleadoListado& empleado : empleados) {
        EscribeEmpleado(pagina, empleado, permisos.De(empleado.idPersonal));
    }
    pagina.Linea("</table>").Linea("</body>");
    return pagina;
}
