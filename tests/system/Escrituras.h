#pragma once

#include <functional>

#include "support/Guion.h"
#include "support/Instalacion.h"

// A program folder that does not exist yet: the program makes it. Beside it, every writer of the program
// that leaves something there.
class ConEscrituras : public ConCarpeta {
protected:
    ConEscrituras();

    // What one of the program's writers leaves in its folder.
    struct Escritura {
        std::string que;
        QStringList deja;
        std::function<void()> escribe;
    };

    // In an order in which each finds what it needs: an employee with a photo, whose pay is computed,
    // printed and closed.
    std::vector<Escritura> Escrituras();

    Guion guion;
};
