/*
 * Lays out the receipts as one HTML page, each with a letterhead, the employee's data, earnings
 * beside deductions, and totals. PaginaDeRecibos opens the page and the outer table, then calls
 * the helpers once per receipt in the order in which they appear. That order matters, because
 * EscribeConceptos and EscribeTotales write bare rows for a table that the loop opens before them
 * and closes after them. Amounts come from the receipt's own methods, so the page decides how they
 * look and not what they are.
 */
#include "payroll/PaginaDeRecibos.h"

#include "core/Carpeta.h"
#include "core/Fechas.h"
#include "platform/files/Spelling.h"

namespace {

const QString kTabla = "<table border=0 cellspacing=0 cellpadding=0 width='100%'>";
const QString kTablaInterior = "<table border=0 width='100%' cellspacing=0 cellpadding=0>";

// Takes markup, not plain text: whoever calls it escapes first, since escaping here would spoil
// tags and entities such as &nbsp;.
QString Negrita(const QString& marcado) {
    return "<b>" + marcado + "</b>";
}

// From the receipts folder, as the logo is spelled on disk: a browser heeds the case.
QString DireccionDelLogotipo() {
    return EscapaHTML(
        platform::addressOnDisk(Ruta(kCarpetaRecibos), "../" + kCarpetaCredenciales + "/LOGOTIPO.gif"));
}

// `logotipo` arrives escaped from DireccionDelLogotipo, whereas `empresa` is plain text and is
// escaped here.
void EscribeMembrete(PaginaHTML& pagina, const QString& empresa, const QString& logotipo) {
    pagina.Linea(kTabla)
        .Linea("<tr>")
        .Linea("<td valign='top'><img src='" + logotipo + "' height='60' border=0></td>")
        .Linea("<td width='*' valign='top'><font size='+2'>" + Negrita(EscapaHTML(empresa)) + "</font></td>")
        .Linea("</tr>")
        .Linea("</table>");
}

void EscribeEmpleado(PaginaHTML& pagina, const Recibo& recibo, const OpcionesDeRecibos& opciones) {
    // The label is a fixed text; the value must already be markup, because the loop below writes
    // both as they are.
    struct Dato {
        QString etiqueta;
        QString marcado;
    };
    const RenglonPago& pago = recibo.pago;
    // Paid absences count as worked: 8 days checked, 2 of vacation and 1 of leave print as 11.
    // Days of unjustified absence are printed apart.
    const int diasTrabajados =
        pago.diasChecados + pago.diasVacaciones + pago.diasIncapacidad + pago.diasPermiso;
    // Each row holds two pairs printed side by side, who the employee is on the left and the
    // figures of the period on the right.
    const Dato renglones[][2]{
        {{"Num. Empleado", Negrita(EscapaHTML(pago.numero))},
         {"Horas trabajadas", FormatoHoras(pago.horasChecadas)}},
        {{"Nombre", Negrita(EscapaHTML(pago.nombre))}, {"Dias trabajados", QString::number(diasTrabajados)}},
        {{"R.F.C.", EscapaHTML(recibo.ficha.rfc)}, {"Faltas", QString::number(pago.faltas)}},
        {{"C.U.R.P.", EscapaHTML(recibo.ficha.curp)}, {"Sueldo por hora", pago.porHora.Formato(4)}},
        {{"Departamento", EscapaHTML(recibo.ficha.depto)},
         {"Periodo del", Negrita(FormatoFecha(opciones.del))}},
        {{"Puesto", EscapaHTML(recibo.ficha.puesto)}, {"Al", Negrita(FormatoFecha(opciones.al))}}};

    pagina.Linea(kTabla);
    // Has to be a reference: the first row is recognised by its address in the array, which a copy
    // would not share.
    for (const auto& renglon : renglones) {
        // The first row sets the widths for all.
        const bool primero = &renglon == renglones;
        const QString celdaEtiqueta = primero ? "<td width='200' align='right'>" : "<td align='right'>";
        const QString celdaValor = primero ? "<td width='*' align='left'>" : "<td align='left'>";
        pagina.Linea("<tr>");
        for (const Dato& dato : renglon) {
            pagina.Linea(celdaEtiqueta + dato.etiqueta + ":&nbsp;</td>")
                .Linea(celdaValor + dato.marcado + "</td>");
        }
        pagina.Linea("</tr>");
    }
    pagina.Linea("</table>").Linea("<br>");
}

void EscribeConcepto(PaginaHTML& pagina, const QString& clave, const QString& nombre, Moneda importe) {
    // Concepts that come to exactly zero get no line, so a receipt lists just what applied; a
    // negative amount is still printed.
    if (importe == Moneda()) return;
    pagina.Linea("<tr>")
        .Linea("<td>" + clave + "</td>")
        .Linea("<td>" + nombre + "</td>")
        .Linea("<td align='right'>" + importe.Formato() + "</td>")
        .Linea("</tr>");
}

// Prints one class in the order of the receipt's list. The amount comes from ImporteDe, the same
// calculation that Percepciones and Deducciones add up, so the lines agree with the totals.
void EscribeCuotas(PaginaHTML& pagina, const Recibo& recibo, TipoAD::Clase clase) {
    for (const CuotaAbierta& cuota : recibo.cuotas) {
        if (!cuota.Es(clase)) continue;
        // EscribeConcepto writes its texts as given, so what comes from the catalogue is escaped
        // here.
        EscribeConcepto(pagina, EscapaHTML(cuota.clave), EscapaHTML(cuota.descripcion),
                        recibo.ImporteDe(cuota));
    }
}

void EscribeConceptos(PaginaHTML& pagina, const Recibo& recibo) {
    const RenglonPago& pago = recibo.pago;
    const std::pair<const char*, Moneda> percepciones[]{
        {"SUELDO POR HORAS REGISTRADAS", pago.porHorasChecadas},
        {"VACACIONES", pago.porVacaciones},
        {"INCAPACIDAD", pago.porIncapacidad},
        {"PERMISOS", pago.porPermisos},
        {"HORAS EXTRAS EXCENTAS", pago.extraExento},
        {"HORAS EXTRAS GRABABLES", pago.extraGravable}};
    // Three cells, the middle one a gap; the rows of concepts and of totals must keep to the same
    // three for the columns to line up.
    pagina.Linea("<tr>")
        .Linea("<td width='50%' align='center' bgcolor='silver'><b>P E R C E P C I O N E S</b></td>")
        .Linea("<td width='50'>&nbsp;</td>")
        .Linea("<td width='50%' align='center' bgcolor='silver'><b>D E D U C C I O N E S</b></td>")
        .Linea("</tr>");
    // Each side has a table of its own inside its cell, so earnings and deductions can differ in
    // number without leaving gaps in one another.
    pagina.Linea("<tr><td valign='top'>").Linea(kTablaInterior);
    // Pay concepts have no key; the hard space fills that cell so that it is not left empty.
    for (const auto& [nombre, importe] : percepciones) EscribeConcepto(pagina, "&nbsp;", nombre, importe);
    EscribeCuotas(pagina, recibo, TipoAD::kBono);
    pagina.Linea("</table>").Linea("</td><td>&nbsp;</td><td valign='top'>").Linea(kTablaInterior);
    EscribeCuotas(pagina, recibo, TipoAD::kDescuento);
    pagina.Linea("</table>").Linea("</td></tr>");
}

// Adds one more row to the table of concepts: earnings and net pay under the left column,
// deductions under the right.
void EscribeTotales(PaginaHTML& pagina, const Recibo& recibo) {
    // Writes two cells and no row tags, so each call has to stand between an opening and a closing
    // row.
    const auto total = [&](const QString& etiqueta, const QString& importe) {
        pagina.Linea("<td width='*' align='right'>" + etiqueta + "</td>")
            .Linea("<td width='120' align='right'>" + importe + "</td>");
    };
    pagina.Linea("<tr>").Linea("<td valign='top'>").Linea(kTablaInterior).Linea("<tr>");
    total("Total de percepciones:&nbsp;", recibo.Percepciones().Formato());
    pagina.Linea("</tr>").Linea("<tr>");
    total(Negrita("Neto a pagar:&nbsp;"), Negrita(recibo.Neto().Formato()));
    pagina.Linea("</tr>").Linea("</table>").Linea("</td>");
    pagina.Linea("<td>&nbsp;</td>").Linea("<td valign='top'>").Linea(kTablaInterior + "<tr>");
    total("Total de deducciones:&nbsp;", recibo.Deducciones().Formato());
    pagina.Linea("</tr></table>").Linea("</td>").Linea("</tr>");
}

}  // namespace

PaginaHTML PaginaDeRecibos(std::span<const Recibo> recibos, const QString& empresa, const QString& claveCorte,
                           const OpcionesDeRecibos& opciones) {
    PaginaHTML pagina;
    // Linea returns the page, which lets the style be written right after the title, while the
    // head is still open.
    EscribeEstiloHTML(pagina.Linea("<html><head><title>Recibos</title>"));
    pagina.Linea("</head>").Linea("<body topmargin=0 leftmargin=0 rightmargin=0 buttommargin=0>");
    pagina.Linea(kTabla).Linea("<tr><td width='760' valign='top'>");
    // Looked up once, as it is the same for all the receipts.
    const QString logotipo = DireccionDelLogotipo();
    for (size_t i = 0; i < recibos.size(); ++i) {
        // Breaks before a receipt, never before the first nor after the last: with 2 per page and
        // 5 receipts, before the third and the fifth. `porPagina` is a divisor here and must be at
        // least 1.
        if (i > 0 && i % opciones.porPagina == 0) pagina.Linea("<H1 class='SaltoDePagina'></H1>");
        EscribeMembrete(pagina, empresa, logotipo);
        EscribeEmpleado(pagina, recibos[i], opciones);
        pagina.Linea("<table border=1 cellspacing=0 cellpadding=0 width='100%'>");
        EscribeConceptos(pagina, recibos[i]);
        EscribeTotales(pagina, recibos[i]);
        // The key is that of the period calculated, even when the dates printed above were chosen
        // differently.
        pagina.Linea("</table>").Linea("<font size='1' color='silver'>" + Negrita(claveCorte) + "</font>");
        pagina.Linea("<br><br>").Linea("<hr><br>");
    }
    // Closes the single row and cell that were opened before the loop and hold all the receipts.
    pagina.Linea("</td></tr></table>").Linea("</body>");
    return pagina;
}
