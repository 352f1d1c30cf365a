#pragma once

#include <QString>

inline const QString kProducto = "Razozu, reloj checador";
inline const QString kFabricante = "CorvaliaSI";
inline const QString kSitioWeb = "www.corvaliasi.example";

// "<major>.<minor>.<revision>"
extern const QString kVersion;
