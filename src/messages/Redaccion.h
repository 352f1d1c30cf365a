#pragma once

#include "controls/Catalogo.h"

// The wording that the catalogues of texts and notes have in common.

// `objeto` comes with its article: "el aviso", "la noticia".
Lista::Hoja HojaSobre(const QString& objeto, std::vector<platform::GridColumn> columnas,
                      bool numerada = true);
// The key, a text, the days on which it shows and whether it is active.
std::vector<platform::GridColumn> ColumnasDeTexto(const QString& texto = "Texto",
                                                  const QString& activo = "Activo");

Catalogo::Textos TextosDeAviso(const QString& enLaLeyenda);
