#pragma once

#include <QStringList>

// Without leading and trailing spaces; unlike QString::trimmed it keeps tabs and control characters.
QString Recorta(const QString& texto);

// An empty text has no pieces; two delimiters in a row give an empty one.
QStringList Separa(const QString& texto, const QString& delimitador);

QString Reemplaza(QString texto, const QString& buscar, const QString& reemplazo);

// The number with which a text begins, blanks ignored: "12abc" and "1 2" give 12, "&HFF" 255, "$5" 0.
double NumeroInicial(const QString& texto);

// NumeroInicial rounded half to even and held within the range of int.
int EnteroInicial(const QString& texto);
