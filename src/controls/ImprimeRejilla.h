#pragma once

#include <functional>

#include "core/Producto.h"
#include "platform/widgets/Grid.h"

// Header and footer are written with codes: "/l", "/c" and "/r" send what follows to the left, the centre and
// the right, "/p" is the page number, "/n" ends the line and "//" is a slash.
struct Impresion {
    QString trabajo;  // the job's name in the print queue
    QString encabezado;
    QString pie = "/l" + kProducto + ".";
    QString aviso = "Imprimiendo - Clic Cancel para salir";
    // How many of the first visible columns say whose row it is, and so go on every page.
    int columnasRepetidas = 0;
};

// Makes a text safe to put among the codes.
QString SinCodigos(QString texto);

// Prints the visible columns on the default printer. False when the user cancelled, in which case nothing
// comes out, or after an "Error" box.
bool ImprimeRejilla(QWidget* padre, const platform::Grid& rejilla, const Impresion& impresion);

// Sends finished jobs here instead of to a printer; an empty function undoes it.
using DestinoDeImpresion = std::function<void(const QString& trabajo, const QByteArray& pdf)>;
void DesviaImpresion(DestinoDeImpresion destino);
