#include "core/Texto.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

QString Recorta(const QString& texto) {
    QStringView resto(texto);
    while (resto.startsWith(' ')) resto = resto.sliced(1);
    while (resto.endsWith(' ')) resto.chop(1);
    return resto.toString();
}

QStringList Separa(const QString& texto, const QString& delimitador) {
    return texto.isEmpty() ? QStringList() : texto.split(delimitador);
}

QString Reemplaza(QString texto, const QString& buscar, const QString& reemplazo) {
    return buscar.isEmpty() ? texto : texto.replace(buscar, reemplazo);
}

double NumeroInicial(const QString& texto) {
    static const QRegularExpression blancos("[ \t\n]");
    static const QRegularExpression numero(
        R"(^(?:&H([0-9A-F]+)|&O([0-7]+)|([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[ED][+-]?[0-9]+)?)))");
    const QRegularExpressionMatch partes = numero.match(texto.toUpper().remove(blancos));
    if (partes.hasCaptured(1)) return static_cast<double>(partes.captured(1).toULongLong(nullptr, 16));
    if (partes.hasCaptured(2)) return static_cast<double>(partes.captured(2).toULongLong(nullptr, 8));
    return partes.captured(3).replace('D', 'E').toDouble();
}

int EnteroInicial(const QString& texto) {
    return static_cast<int>(std::clamp<double>(std::nearbyint(NumeroInicial(texto)), INT_MIN, INT_MAX));
}
