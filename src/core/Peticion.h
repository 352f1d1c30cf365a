#pragma once

#include <QStringList>

// The fields of a gsParametro, separated by ":". A field may itself contain colons.
QString UneCampos(QStringList campos);
QStringList SeparaCampos(const QString& parametro);

// What a list asks of its dialog: "N:0", "M:<key>" or "E:<key>", and any further fields.
struct Peticion {
    enum class Modo { Nuevo, Modificar, Eliminar };

    Modo modo = Modo::Nuevo;
    QString llave = "0";
    QStringList extras;

    static Peticion De(const QString& parametro);
    QString Texto() const;
};
