#pragma once

#include "controls/ImprimeRejilla.h"

class QPrinter;

// Lays the grid out on as many pages as it takes, turning the paper when that helps, and cuts no text short.
// Columns that do not fit follow on the next page, with the same rows. Before each page `sigue` hears how
// many rows are done; when it answers false, so does this. Throws Fallo when the pages cannot be written.
bool DibujaPaginas(QPrinter& papel, const platform::Grid& rejilla, const Impresion& impresion,
                   const std::function<bool(int renglonesHechos)>& sigue);
