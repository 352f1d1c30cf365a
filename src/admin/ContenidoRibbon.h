#pragma once

#include "admin/Ribbon.h"

// Gives the ribbon the main window's icons, tabs, categories and buttons.
void LlenaRibbon(Ribbon& ribbon);

// The name of the command that a button runs; empty for an unknown button.
QString ComandoDelBoton(const QString& id);

// What the "Acerca de" buttons run in place of a command.
inline const QString kAbreAcercaDe = "frmAcercaDe";
