#pragma once

#include <QString>
#include <functional>

// One key of an INI file, at most 254 characters of it; `defecto` when it is missing or empty.
QString LeeINI(const QString& archivo, const QString& seccion, const QString& clave,
               const QString& defecto = {});

// One value of table CONFIG; empty when it has none. A failed read throws.
QString DameConfig(const QString& clave);

// Section [INSTALACION] of config.ini, into the program-wide values.
void LeeInstalacion();

// Table CONFIG, into the program-wide values.
void CargaConfig();
// The same, from the values that `valor` gives for its keys, with the same defaults.
void AplicaConfig(const std::function<QString(const QString&)>& valor);
