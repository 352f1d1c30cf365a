#pragma once

#include "controls/EtiquetaPulsable.h"

class QImageReader;

// The box imgFoto of the employee dialog. A click chooses a picture, which reaches the photo folder only
// with Guarda.
class FotoDelEmpleado : public EtiquetaPulsable {
public:
    FotoDelEmpleado();

    // The photo of that employee number, or the one that stands for a missing photo.
    void Muestra(const QString& numero);

    // False when a picture was chosen and the number cannot be its file's name.
    bool PuedeGuardarseComo(const QString& numero) const;
    // Does nothing unless a picture was chosen. Throws when it fails.
    void Guarda(const QString& numero) const;

private:
    void Elige();
    bool Pinta(QImageReader&& lector);

    // Its bytes rather than its path: the file may be the very one that Guarda replaces.
    QByteArray elegida_;
};
