#include "core/Producto.h"

const QString kVersion = RAZOZU_VERSION;
