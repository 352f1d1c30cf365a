/*
 * Packs the fields of a request into one string and takes them apart again, escaping with
 * backslashes.
 */
#include "core/Peticion.h"

QString UneCampos(QStringList campos) {
    // Backslashes go first, or those added before colons would be doubled: "a:b" becomes "a\:b".
    return campos.replaceInStrings("\\", "\\\\").replaceInStrings(":", "\\:").join(':');
}

QStringList SeparaCampos(const QString& parametro) {
    // Starts with one field, so campos[0] exists even for an empty text.
    QStringList campos(1);
    for (qsizetype i = 0; i < parametro.size(); ++i) {
        if (parametro[i] == ':') {
            campos << QString();
            continue;
        }
        if (parametro[i] == '\\' && i + 1 < parametro.size()) ++i;
        campos.last() += parametro[i];
    }
    return campos;
}

Peticion Peticion::De(const QString& parametro) {
    const QStringList campos = SeparaCampos(parametro);
    // Any other letter counts as Modificar.
    const Modo modo = campos[0] == "N" ? Modo::Nuevo : campos[0] == "E" ? Modo::Eliminar : Modo::Modificar;
    return {modo, campos.value(1), campos.mid(2)};
}

QString Peticion::Texto() const {
    const QString letra = modo == Modo::Nuevo ? "N" : modo == Modo::Eliminar ? "E" : "M";
    return UneCampos(QStringList{letra, llave} + extras);
}
