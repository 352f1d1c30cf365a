/*
 * Builds a page in memory as encoded bytes, which Guarda then writes out, and supplies the
 * escaping and the styles that go with it.
 */
#include "core/PaginaHTML.h"

#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"

PaginaHTML& PaginaHTML::Linea(const QString& marcado) {
    bytes_.append(platform::toWindows1252(marcado, platform::Unmappable::HtmlEntity)).append("\r\n");
    return *this;
}

void PaginaHTML::Guarda(const QString& ruta) const {
    platform::writeFile(ruta, bytes_);
}

QString EscapaHTML(const QString& valor) {
    // Qt's escaping leaves the apostrophe alone. It is replaced afterwards, or the "&" of its
    // entity would itself be escaped.
    return valor.toHtmlEscaped().replace('\'', QLatin1String("&#39;"));
}

void EscribeEstiloHTML(PaginaHTML& pagina) {
    pagina.Linea("<style>")
        .Linea("BODY {font-family:verdana;font-size:8pt;color:black}")
        .Linea(
            "TH "
            "{font-family:verdana;font-size:8pt;color:white;background-color:NAVY;font-weight:bold;height:"
            "19}")
        .Linea("TD {font-family:verdana;font-size:8pt;color:black}")
        .Linea("H1.SaltoDePagina {PAGE-BREAK-AFTER: always}")
        .Linea(".c1 {background-color:'#ffffd9';color:'blue';}")
        .Linea(".c2 {background-color:'beige';color:'black';}")
        .Linea("</style>");
}
