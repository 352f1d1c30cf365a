/*
 * Opens the HTML shell that a report writes into and wraps single cells. The layout table, its row
 * and its cell are still open on return.
 */
#include "reports/PaginaDeReporte.h"

#include <QStringBuilder>

#include "core/Globales.h"

PaginaHTML AbrePaginaDeReporte() {
    PaginaHTML pagina;
    pagina.Linea("<html>").Linea("<head><title>" + EscapaHTML(gsUsuario) + "</title>");
    EscribeEstiloHTML(pagina);
    pagina.Linea("</head>")
        .Linea("<body>")
        .Linea("<table border=0 cellspacing=0 cellpadding=0 width='100%'>")
        .Linea("<tr><td valign='top'>");
    return pagina;
}

// The markup goes in unchanged, so plain text has to pass through EscapaHTML first.
QString CeldaHTML(const QString& marcado) {
    return u"<td>" % marcado % u"</td>";
}

QString CeldaCentradaHTML(const QString& marcado) {
    return u"<td align='center'>" % marcado % u"</td>";
}
