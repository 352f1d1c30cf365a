#pragma once

#include <QString>

// What to tell the user of a result code of the fingerprint reader.
QString EscribeError(int codigo);
