#pragma once

#include "core/PaginaHTML.h"

// A report's page down to the opening of the table cell that holds everything else.
PaginaHTML AbrePaginaDeReporte();

// The line of one cell, plain or centred. `marcado` is markup.
QString CeldaHTML(const QString& marcado);
QString CeldaCentradaHTML(const QString& marcado);
