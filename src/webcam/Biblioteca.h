#pragma once

#include <QString>

// The absolute path of the file that this code was loaded from.
QString ArchivoDeLaBiblioteca();

// While one of these exists the library's code is in use.
class UsoDeBiblioteca {
public:
    UsoDeBiblioteca();
    ~UsoDeBiblioteca();
    Q_DISABLE_COPY_MOVE(UsoDeBiblioteca)

    static bool HayAlguno();
};
