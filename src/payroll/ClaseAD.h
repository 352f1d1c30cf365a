#pragma once

#include "controls/Catalogo.h"
#include "payroll/TipoAD.h"

// What the catalogues of types and of assignments share: one tab for bonuses and one for discounts, in the
// order of TipoAD::Clase.

// By the first letter alone, so that a type with an unknown code still has a tab on which to be mended.
TipoAD::Clase ClaseDe(const QString& codigo);
// "A" or "D"
QString LetraDe(TipoAD::Clase clase);
// "bono" or "descuento"
QString SustantivoDe(TipoAD::Clase clase);

Lista::Hoja HojaDe(TipoAD::Clase clase, std::vector<platform::GridColumn> columnas);
// `sustantivo` is what the message boxes call the row; the window's caption names its class.
Catalogo::Textos TextosDe(const QString& sustantivo, TipoAD::Clase clase);
