#pragma once

#include <QStringList>

// The start routine: prepares the installation and shows the first window. When it cannot, it says why in
// one box and answers false.
bool Main(const QStringList& argumentos);
