/*
 * Writes the attendance sheet as one HTML page for all the employees. HojaDeAsistencias reads the
 * incidents of the whole range once, then has Hoja append heading, days, notes and signature for
 * each employee, and Termina closes the document and hands it over. Hoja keeps whatever repeats
 * between employees, such as the date and time cells, as finished HTML.
 */
#include "reports/HojaDeAsistencias.h"

#include <QUrl>

#include "core/Carpeta.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "platform/files/Spelling.h"
#include "reports/PaginaDeReporte.h"
#include "reports/RenglonDeHoja.h"

namespace {

const QString kEnBlanco = "&nbsp;";

// The result holds what was read, so the connection can close on return. The transaction is
// declared after the connection and therefore ends before it.
Incidencias LeeIncidencias(RangoDeDias rango) {
    clsBDD bdd(gsConexion);
    const Transaccion lectura(bdd, Transaccion::kLectura);
    return Incidencias(bdd, rango);
}

// "Lunes 5 de Enero del 2015"
QString FechaConDia(QDate dia) {
    return NombreDelDia(dia.dayOfWeek()) + ' ' + FechaLarga(dia);
}

// The employee's photo from the program folder, as the employee dialog stores it or as it is spelled on disk:
// a browser heeds the case. Within the number these characters would mean something else.
QString DireccionDeFoto(QString numero) {
    // The percent sign must come first, or it would encode the signs that the other replacements
    // insert. "A#1" becomes "A%231"; with the percent sign last it would end as "A%25231".
    for (const QChar especial : QStringView(u"%#?/\\"))
        numero.replace(especial, QUrl::toPercentEncoding(especial));
    return EscapaHTML(platform::addressOnDisk(CarpetaPrograma(), kCarpetaFotos + '/' + numero + ".jpg"));
}

class Hoja {
public:
    // Prepares the date cells by day index, counted from the start of the range. Seven days give
    // eight cells, 0 to 7.
    explicit Hoja(RangoDeDias rango) : rango_(rango) {
        // One more than the range, for a last night shift.
        for (int i = 0; i <= rango.Dias(); ++i) fechas_ << CeldaHTML(FechaConDia(rango.inicio.addDays(i)));
    }

    void Agrega(const EmpleadoListado& empleado, const Incidencias::DeEmpleado& incidencias) {
        EscribeEncabezado(empleado);
        EscribeDias(incidencias);
        EscribeNotas(incidencias.notas);
        EscribeFirma(empleado);
    }

    // Moves the page out, so it has to be the last call on this object.
    PaginaHTML Termina() {
        pagina_.Linea("</td></tr>").Linea("</table>").Linea("</body>");
        return std::move(pagina_);
    }

private:
    void EscribeEncabezado(const EmpleadoListado& empleado) {
        const QString numero = EscapaHTML(empleado.numero);
        pagina_.Linea("<center><font face='arial' size='5'>REPORTE DE ASISTENCIAS Y RETARDOS.</font><br>")
            .Linea("<b>" + EscapaHTML(gsEmpresa) + "</b>")
            .Linea("</center>")
            .Linea("<br>")
            .Linea("<table border=0 cellspacing=0 cellpadding=0 width='100%'><tr><td valign='top'>")
            .Linea(generado_)
            .Linea(periodo_)
            .Linea("<br>")
            .Linea("EMPLEADO: <b>" + numero + "</b>&nbsp;-&nbsp;<b>" + EscapaHTML(empleado.nombre) +
                   "</b><br>")
            .Linea(EscapaHTML(gsSuperv.toUpper()) + ": <b>" + EscapaHTML(empleado.supervisor) + "</b><br>")
            .Linea(EscapaHTML(gsDepto.toUpper()) + ": <b>" + EscapaHTML(empleado.depto) + "</b><br>")
            .Linea("</td><td width='200' align='right'>")
            .Linea("<img height='85' src='" + DireccionDeFoto(empleado.numero) + "' border=1 alt='" + numero +
                   "'>")
            .Linea("</td></tr></table>");
    }

    void EscribeDias(const Incidencias::DeEmpleado& incidencias) {
        pagina_.Linea("<table border='1' cellspacing='0' cellpadding='0' width='100%'>")
            .Linea("<tr>")
            .Linea(
                "<th width='*'>ENTRÓ EL</th><th width='80'>ENTRADA</th><th width='80'>SALIDA A<br>COMER</th>"
                "<th width='80'>ENTRADA<br>COMIDA</th><th width='80'>SALIDA</th><th width='*'>SALIÓ EL</th>"
                "<th width='80'>LABORÓ</th><th width='80'>RETARDO<br>ENTRADA</th>"
                "<th width='90'>SALIDA<br>ANTICIPADA</th>")
            .Linea("</tr>");
        // The index serves both the day and its date cell, so both must count from the start of
        // the range.
        for (int i = 0; i < rango_.Dias(); ++i) {
            EscribeDia(i, CalculaRenglonDeHoja(incidencias.Dia(rango_.inicio.addDays(i))));
        }
        pagina_.Linea("</table><br><br>");
    }

    void EscribeDia(int i, const RenglonDeHoja& dia) {
        // Qt numbers the days from Monday as 1 to Sunday as 7, so this covers Saturday and Sunday.
        const bool finDeSemana = rango_.inicio.addDays(i).dayOfWeek() >= Qt::Saturday;
        pagina_
            .Linea(finDeSemana ? QStringLiteral("<tr bgcolor='silver'>")
                               : QStringLiteral("<tr bgcolor='white'>"))
            .Linea(fechas_[i]);
        for (const Hora hora : {dia.entrada, dia.salidaComida, dia.entradaComida, dia.salida}) {
            pagina_.Linea(CeldaDeHora(hora));
        }
        // The date on which the employee left. On the last of seven days i is 6, and an exit after
        // midnight takes cell 7, the extra one.
        pagina_.Linea(fechas_[dia.salioAlOtroDia ? i + 1 : i]);
        // An asterisk in the worked time puts the whole text in bold.
        const QString laboro = dia.laboro.contains('*') ? "<b>" + dia.laboro + "</b>" : dia.laboro;
        pagina_.Linea(CeldaCentradaHTML(laboro.isEmpty() ? kEnBlanco : laboro));
        for (const Hora lapso : {dia.retardo, dia.salidaAnticipada}) {
            // A null time leaves a non-breaking space in the cell instead of no content.
            pagina_.Linea(CeldaCentradaHTML(lapso ? FormatoHoras(lapso) : kEnBlanco));
        }
        pagina_.Linea(QStringLiteral("</tr>"));
    }

    // Returns the finished cell for a time and builds it only on first use, since the same times
    // recur between days and employees. Looking up a new time inserts an empty string, which marks
    // a cell still to be built. The reference is valid only until the next insertion into the
    // hash, so callers use it at once.
    const QString& CeldaDeHora(Hora hora) {
        QString& celda = horas_[hora.HHMM()];
        if (celda.isEmpty()) celda = CeldaCentradaHTML(hora ? FormatoHora(hora) : kEnBlanco);
        return celda;
    }

    void EscribeNotas(std::span<const NotasDelRango::Nota> notas) {
        // Without notes there is no heading or table, only blank lines before the signature.
        if (notas.empty()) {
            pagina_.Linea("<br><br><br><br><br>");
            return;
        }
        pagina_.Linea("<b>Anotaciones:</b><br>")
            .Linea("<table width='100%' cellspacing='0' cellpadding='0' border='1'>")
            .Linea("<tr><th width='70'>FECHA</th><th width='*'>NOTA</th></tr>");
        for (const NotasDelRango::Nota& nota : notas) {
            pagina_.Linea("<tr>")
                .Linea("<td align='center' valign='top'>" + FormatoFecha(nota.fecha) + "</td>")
                .Linea("<td align='left'>" + EscapaHTML(nota.texto) + "</td>")
                .Linea("</tr>");
        }
        pagina_.Linea("</table><br>");
    }

    void EscribeFirma(const EmpleadoListado& empleado) {
        pagina_.Linea("<center>")
            .Linea("FIRMA DEL EMPLEADO")
            .Linea("<br><br><br><br><br>")
            .Linea(QString(34, '_') + "<br>")
            .Linea("<b>" + EscapaHTML(empleado.nombre) + "</b>")
            .Linea("</center>")
            .Linea("<br><br>")
            .Linea("<H1 class='SaltoDePagina'></H1>");
    }

    // Has to be declared before `periodo_`, whose initializer reads it: members are initialized in
    // the order of their declaration.
    const RangoDeDias rango_;
    // What is the same on everybody's page.
    const QString generado_ = "GENERADO EL: " + FormatoFechaHora(Ahora()) + "<br><br>";
    const QString periodo_ = "REPORTE DESDE EL: <b>" + FormatoFecha(rango_.inicio) + "</b> HASTA EL: <b>" +
                             FormatoFecha(rango_.fin) + "</b>.<br>";
    QStringList fechas_;
    // Time cells by their HHMM number, filled by CeldaDeHora and kept from one employee to the
    // next.
    QHash<int, QString> horas_;

    PaginaHTML pagina_ = AbrePaginaDeReporte();
};

}  // namespace

PaginaHTML HojaDeAsistencias(const Plantilla& empleados, RangoDeDias rango) {
    Hoja hoja(rango);
    // Without employees nothing is read from the database, and the page has just its opening and
    // closing.
    if (empleados.empty()) return hoja.Termina();
    // Must outlive the loop, because De returns references and spans into it.
    const Incidencias incidencias = LeeIncidencias(rango);
    for (const EmpleadoListado& empleado : empleados) hoja.Agrega(empleado, incidencias.De(empleado.numero));
    return hoja.Termina();
}
