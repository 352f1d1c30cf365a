/*
 * Turns config.qtv into a flat table of section, key and value, from which the global settings are
 * then looked up. The text is split twice: first to remove line breaks from the scrambled form,
 * then, once decoded, into its real lines.
 */
#include "core/ArchivoConfig.h"

#include "core/Carpeta.h"
#include "core/CodificaTexto.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"

namespace {

// A line feed alone does not end a line.
QStringList Lineas(QString texto) {
    // "a\r\nb\nc" gives "a" and "b\nc".
    return texto.replace("\r\n", "\r").split('\r');
}

}  // namespace

std::optional<TablaConfig> LeeTablaConfig() {
    const auto bytes = platform::readFileIfThere(Ruta("config.qtv"), platform::FileAccess::Settings);
    if (!bytes) return std::nullopt;
    // Whoever wrote the file may have broken the scrambled text into lines anywhere.
    const QString codificado = Lineas(platform::fromWindows1252(*bytes)).join(QString());

    TablaConfig tabla;
    QString seccion;
    for (const QString& escrita : Lineas(CodificaTexto(gsClaveTexto, codificado, kDecodifica))) {
        const QString linea = Recorta(escrita);
        if (linea.startsWith('[')) seccion = linea;
        // Splits at the first equals sign, so "ciudad=A=B" gives CIUDAD and "A=B". Lines without
        // one add no row, and rows before any header have an empty section.
        if (const qsizetype igual = linea.indexOf('='); igual >= 0) {
            tabla.push_back({seccion, Recorta(linea.left(igual)).toUpper(), linea.mid(igual + 1)});
        }
    }
    return tabla;
}

QString BuscaValorConfig(const TablaConfig& tabla, const QString& seccion, const QString& clave) {
    for (const RenglonConfig& renglon : tabla) {
        // Case counts: keys are stored in upper case, so `clave` must be too.
        if (renglon.seccion == seccion && renglon.clave == clave) return renglon.valor;
    }
    return {};
}

void LeeArchivoConfig() {
    const auto tabla = LeeTablaConfig();
    // The defaults serve only when there is no file; a file that lacks the key leaves the setting
    // empty.
    gsUsuario = tabla ? BuscaValorConfig(*tabla, "[CLIENTE]", "USUARIO") : gsUsuarioDefecto;
    gsEmpresa = tabla ? BuscaValorConfig(*tabla, "[CLIENTE]", "EMPRESA") : gsEmpresaDefecto;
    gsCiudad = tabla ? BuscaValorConfig(*tabla, "[FECHA]", "CIUDAD") : QString();
}
