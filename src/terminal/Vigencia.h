#pragma once

#include <QString>

// The condition that a news item, notice, message or announcement meets while it is to be shown. It takes
// one parameter, the day.
inline const QString kVigente = "iActivo = 1 AND ? BETWEEN dInicio AND dFin";
