#pragma once

#include <QString>

enum ModoCodifica : int { kCodifica = 1, kDecodifica = 2 };

// The reversible scrambler of passwords and config.qtv. It keeps out a glance, not an attacker. Stored
// data depends on every detail of it. Any other mode gives "".
QString CodificaTexto(const QString& clave, const QString& texto, int modo);
