#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "core/PaginaHTML.h"

// A layout of ID cards: NAME.QTL (the page), NAME.ANV (a front), NAME.REV (a back) and NAME.GIF (a preview),
// in the folder Credenciales.
struct FormatoCredencial {
    int porPagina = 1;
    QString cabeza;
    // One page, with the slots [ANVERSO1], [REVERSO1], [ANVERSO2]...
    QString cuerpo;
    QString cola;
    QString anverso;
    QString reverso;
};

// A text of the user's own, which stands for [clave] on the cards. It is markup.
struct Constante {
    QString clave;
    QString valor;

    bool operator==(const Constante&) const = default;
};

// One employee's values, as plain text, by placeholder: "NOMBRE" for [NOMBRE].
using DatosDeCredencial = QHash<QString, QString>;

// The employee number's placeholder, which also names the employee's photo.
inline constexpr char kMarcaNumEmp[] = "NUMEMP";

struct FormatoDisponible {
    QString descripcion;
    QString archivo;
};

// The .QTL files of the folder, by name.
std::vector<FormatoDisponible> FormatosDisponibles();

// The path of the layout's file that has this extension.
QString RutaDelFormato(const QString& archivo, const QString& extension);

// Throws when a file is missing or the number of cards per page is not valid.
FormatoCredencial LeeFormato(const QString& archivo);

// A card for each employee, in order; the slots left over are blank. Throws Fallo when the page has no slot
// for one of the cards.
PaginaHTML LlenaCredenciales(const FormatoCredencial& formato, const std::vector<Constante>& constantes,
                             const std::vector<DatosDeCredencial>& empleados);
