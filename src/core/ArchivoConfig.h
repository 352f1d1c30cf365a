#pragma once

#include <QString>
#include <optional>
#include <vector>

// config.qtv: a scrambled INI text, prepared outside the program, with the company and the terminal's theme.

struct RenglonConfig {
    QString seccion;  // the whole line, brackets included
    QString clave;    // trimmed, in upper case
    QString valor;    // as written
};
using TablaConfig = std::vector<RenglonConfig>;

// Nothing when the file is missing. One that is there but cannot be read throws platform::FileError.
std::optional<TablaConfig> LeeTablaConfig();

// The first exact match; empty when there is none.
QString BuscaValorConfig(const TablaConfig& tabla, const QString& seccion, const QString& clave);

// Sets gsUsuario, gsEmpresa and gsCiudad.
void LeeArchivoConfig();
