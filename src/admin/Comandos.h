#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// A command of the main window. ContenidoRibbon.cpp says which ribbon buttons run it.
struct Comando {
    enum Acceso { kTodos, kAdministrador };

    QString nombre;
    QString leyenda;
    Acceso acceso;
    std::function<void()> ejecuta;
};

std::vector<Comando> Comandos(QWidget* principal);
