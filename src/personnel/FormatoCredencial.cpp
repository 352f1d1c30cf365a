#include "personnel/FormatoCredencial.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <span>

#include "core/Carpeta.h"
#include "core/Fallo.h"
#include "core/Texto.h"
#include "platform/files/Files.h"
#include "platform/files/ReplaceMatches.h"
#include "platform/files/Spelling.h"
#include "platform/files/Windows1252.h"

namespace {

const QString kSaltoDePagina = "\r\n<H1 class=SaltoDePagina> </H1>\r\n";

QStringList Lineas(const QString& archivo, const QString& extension) {
    static const QRegularExpression finDeLinea("\r\n|\r|\n");
    QStringList lineas =
        platform::fromUtf8OrWindows1252(platform::readFile(RutaDelFormato(archivo, extension)))
            .split(finDeLinea);
    if (lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

QString Descripcion(const QString& archivo) {
    try {
        return Lineas(archivo, "QTL").value(0, archivo);
    } catch (const platform::FileError&) {
        // It is listed all the same, and tells what is wrong when it is used.
        return archivo;
    }
}

QString ConConstantes(QString cara, const std::vector<Constante>& constantes) {
    for (const Constante& constante : constantes) {
        const QString valor = Recorta(constante.valor);
        if (!valor.isEmpty()) cara.replace('[' + Recorta(constante.clave) + ']', valor);
    }
    return cara;
}

// Addresses: in an attribute that holds one, and in a style's url(), in a tag or in a style sheet. The
// first group is the address, with its quotes.
const QRegularExpression& Atributos() {
    static const QRegularExpression atributo(
        R"((?<![\w-])(?:src|srcset|href|background|poster|data)\s*+=\s*+("[^"]*+"|'[^']*+'|[^\s>]++))",
        QRegularExpression::CaseInsensitiveOption);
    return atributo;
}

const QRegularExpression& Estilos() {
    static const QRegularExpression estilo(R"(url\(\s*+("[^"]*+"|'[^']*+'|[^)]*+)\))",
                                           QRegularExpression::CaseInsensitiveOption);
    return estilo;
}

// Each file that the markup links, from the folder Credenciales where the page is written, as it is spelled
// on disk: a browser heeds the case.
QString ConDireccionesEnDisco(const QString& marcado) {
    // The address itself, without its quotes or the blanks around it.
    static const QRegularExpression escrita(R"(^(["']?\s*+)(.*?)(\s*+["']?\s*+)$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString carpeta = Ruta(kCarpetaCredenciales);
    const auto enDisco = [&](const QRegularExpressionMatch& direccion) {
        const QRegularExpressionMatch partes = escrita.match(direccion.captured(1));
        const qsizetype antes = direccion.capturedStart(1) - direccion.capturedStart();
        return direccion.captured().left(antes) + partes.captured(1) +
               platform::addressOnDisk(carpeta, partes.captured(2)) + partes.captured(3) +
               direccion.captured().sliced(antes + direccion.capturedLength(1));
    };
    return platform::replaceMatches(platform::replaceMatches(marcado, Atributos(), enDisco), Estilos(),
                                    enDisco);
}

// Where the employee number is part of an address (an attribute that holds one, or a style's url(), in a
// tag or in a style sheet) it is what it is everywhere else: a plain file name in the photo folder. Such a
// number is written so that it names exactly that file; any other empties the whole address, which leaves
// the card without a photo of its own, as when the file is missing. Elsewhere it is text like the rest.
QString ConNumeroEnDirecciones(const QString& cara, const QString& numero) {
    const QString marca = QString("[%1]").arg(kMarcaNumEmp);
    const bool sirve = platform::isPlainFileName(numero);
    const QString enDireccion = QString::fromLatin1(QUrl::toPercentEncoding(numero));
    const auto enCada = [&](const QString& texto, const QRegularExpression& direcciones,
                            const QString& vacia) {
        return platform::replaceMatches(texto, direcciones, [&](const QRegularExpressionMatch& direccion) {
            QString hallada = direccion.captured();
            if (!direccion.captured(1).contains(marca)) return hallada;
            if (!sirve) return hallada.left(direccion.capturedStart(1) - direccion.capturedStart()) + vacia;
            // The rest of the address is spelled already: only the photo's name is new.
            return ConDireccionesEnDisco(hallada.replace(marca, enDireccion));
        });
    };
    return enCada(enCada(cara, Atributos(), "\"\""), Estilos(), ")");
}

QString ConDatos(const QString& cara, const DatosDeCredencial& datos) {
    static const QRegularExpression marca(R"(\[([A-Z]+)\])");
    const auto numero = datos.find(kMarcaNumEmp);
    const QString conDirecciones = numero == datos.end() ? cara : ConNumeroEnDirecciones(cara, *numero);
    return platform::replaceMatches(conDirecciones, marca, [&](const QRegularExpressionMatch& hallada) {
        const auto dato = datos.find(hallada.captured(1));
        return dato == datos.end() ? hallada.captured() : EscapaHTML(*dato);
    });
}

QString Pagina(const FormatoCredencial& formato, std::span<const DatosDeCredencial> empleados) {
    static const QRegularExpression marca(R"(\[(ANVERSO|REVERSO)([1-9][0-9]{0,8})\])");
    std::vector<bool> colocada(empleados.size());
    const QString pagina =
        platform::replaceMatches(formato.cuerpo, marca, [&](const QRegularExpressionMatch& hallada) {
            const size_t lugar = hallada.captured(2).toUInt() - 1;
            if (lugar >= empleados.size()) return QString();
            colocada[lugar] = true;
            return ConDatos(hallada.captured(1) == "ANVERSO" ? formato.anverso : formato.reverso,
                            empleados[lugar]);
        });
    if (const auto falta = std::ranges::find(colocada, false); falta != colocada.end()) {
        throw Fallo(
            QString("El formato no tiene [ANVERSO%1] ni [REVERSO%1] entre las líneas <BODY> y </BODY>.")
                .arg(falta - colocada.begin() + 1));
    }
    return pagina;
}

}  // namespace

std::vector<FormatoDisponible> FormatosDisponibles() {
    std::vector<FormatoDisponible> formatos;
    for (const QString& archivo : platform::listFiles(Ruta(kCarpetaCredenciales), {"*.QTL"})) {
        // Any other name is not one that the layout's files could be found by.
        if (platform::isPlainFileName(archivo)) formatos.push_back({Descripcion(archivo), archivo});
    }
    return formatos;
}

QString RutaDelFormato(const QString& archivo, const QString& extension) {
    return RutaEn(kCarpetaCredenciales, QFileInfo(archivo).completeBaseName() + '.' + extension);
}

FormatoCredencial LeeFormato(const QString& archivo) {
    const QStringList lineas = Lineas(archivo, "QTL");
    FormatoCredencial formato{.porPagina = EnteroInicial(lineas.value(1)),
                              .anverso = Lineas(archivo, "ANV").join(QString()),
                              .reverso = Lineas(archivo, "REV").join(QString())};
    if (formato.porPagina < 1) {
        throw Fallo(
            QString("La segunda línea de %1 debe ser el número de credenciales por página.").arg(archivo));
    }
    QString* seccion = &formato.cabeza;
    for (const QString& linea : lineas.mid(2)) {
        if (linea.contains("</BODY")) seccion = &formato.cola;
        if (linea.contains("<HTML")) seccion = &formato.cabeza;
        *seccion += linea + "\r\n";
        if (linea.contains("<BODY")) seccion = &formato.cuerpo;
    }
    return formato;
}

PaginaHTML LlenaCredenciales(const FormatoCredencial& formato, const std::vector<Constante>& constantes,
                             const std::vector<DatosDeCredencial>& empleados) {
    FormatoCredencial propio = formato;
    propio.anverso = ConConstantes(formato.anverso, constantes);
    propio.reverso = ConConstantes(formato.reverso, constantes);
    for (QString* marcado :
         {&propio.cabeza, &propio.cuerpo, &propio.cola, &propio.anverso, &propio.reverso}) {
        *marcado = ConDireccionesEnDisco(*marcado);
    }

    QStringList paginas;
    std::span pendientes(empleados);
    do {
        const size_t caben = std::min<size_t>(formato.porPagina, pendientes.size());
        paginas << Pagina(propio, pendientes.first(caben));
        pendientes = pendientes.subspan(caben);
    } while (!pendientes.empty());
    return PaginaHTML().Linea(propio.cabeza + paginas.join(kSaltoDePagina) + propio.cola);
}
