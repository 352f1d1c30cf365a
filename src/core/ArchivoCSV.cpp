/*
 * Writing gathers encoded lines in a buffer that reaches the disk only in Guarda. Reading decodes
 * the bytes once and then eats a view of the text from the front, each helper moving the view past
 * what it took.
 */
#include "core/ArchivoCSV.h"

#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"

namespace {

bool TerminaCampo(QChar letra) {
    return letra == ',' || letra == '\r' || letra == '\n';
}

QString Protegida(QString celda) {
    if (!celda.contains('"') && std::ranges::none_of(celda, TerminaCampo)) return celda;
    // The cell a "b" is written as "a ""b""".
    return '"' + celda.replace('"', QLatin1String("\"\"")) + '"';
}

// The length of the quoted field with which `texto` begins, quotes included; 0 when it is a plain one.
qsizetype LargoEntreComillas(QStringView texto) {
    if (!texto.startsWith('"')) return 0;
    // Goes from quote to quote, skipping doubled ones. In "a""b",c the quote at 2 is doubled, and
    // the one at 5 is followed by a comma, so the length is 6.
    for (qsizetype i = texto.indexOf('"', 1); i > 0; i = texto.indexOf('"', i + 2)) {
        if (i + 1 == texto.size() || TerminaCampo(texto[i + 1])) return i + 1;
        // A lone quote inside the field means that it was never enclosed: "a" b is read as plain
        // text, quotes and all.
        if (texto[i + 1] != '"') break;
    }
    return 0;
}

QString TomaCampo(QStringView& resto) {
    const QStringView texto = resto;
    if (const qsizetype largo = LargoEntreComillas(texto)) {
        resto = texto.sliced(largo);
        return texto.sliced(1, largo - 2).toString().replace("\"\"", "\"");
    }
    const qsizetype largo = std::ranges::find_if(texto, TerminaCampo) - texto.begin();
    resto = texto.sliced(largo);
    return texto.first(largo).toString();
}

bool Salta(QStringView& resto, char letra) {
    if (!resto.startsWith(QLatin1Char(letra))) return false;
    resto = resto.sliced(1);
    return true;
}

}  // namespace

ArchivoCSV& ArchivoCSV::Linea(const QStringList& celdas) {
    QStringList campos;
    for (const QString& celda : celdas) campos << Protegida(celda);
    bytes_.append(platform::toWindows1252(campos.join(','))).append("\r\n");
    return *this;
}

ArchivoCSV& ArchivoCSV::Renglon(QStringList celdas) {
    // The extra empty cell makes the join end in a comma: a and b give a,b, with nothing after it.
    return Linea(celdas << QString());
}

void ArchivoCSV::Guarda(const QString& ruta, platform::FileAccess acceso) const {
    platform::writeFile(ruta, bytes_, acceso);
}

std::vector<QStringList> LeeCSV(const QByteArray& bytes) {
    const QString texto = platform::fromWindows1252(bytes);
    std::vector<QStringList> lineas;
    for (QStringView resto(texto); !resto.isEmpty();) {
        QStringList& campos = lineas.emplace_back();
        do {
            campos << TomaCampo(resto);
        } while (Salta(resto, ','));
        // CR, LF or the pair ends a line. A break at the end of the file adds no line, while a
        // blank line gives one empty field.
        Salta(resto, '\r');
        Salta(resto, '\n');
    }
    return lineas;
}
