#pragma once

#include <QStringList>
#include <vector>

// While it lives, printed grids end up here. With $RAZOZU_TEST_SHOTS set, they are also saved there.
class Impresora {
public:
    struct Trabajo {
        QString nombre;
        // The text of each page, with every run of blanks and line breaks made one blank.
        QStringList paginas;
    };

    Impresora();
    ~Impresora();
    Impresora(const Impresora&) = delete;
    Impresora& operator=(const Impresora&) = delete;

    std::vector<Trabajo> trabajos;
};
