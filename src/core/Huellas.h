#pragma once

#include <QByteArray>

// What keeps PERSONAL.idHuella and the templates, which live in another database, in agreement.

// A finger that the fingerprint dialog has stored, or found already stored.
struct HuellaLeida {
    int numero = 0;
    // False when it was there before, so that another employee may hold it.
    bool nueva = false;
    QByteArray plantilla;
};

// Call it once the employee has been saved with this finger, outside any transaction. Until then the template
// belonged to nobody, and a terminal that started meanwhile will have deleted it: this puts it back. It then
// deletes template `anterior`, unless someone still holds that one. Throws when it fails.
void ConfirmaHuella(int idPersonal, const HuellaLeida& huella, int anterior);

// Deletes a template that was read but will not be saved, unless someone holds it. Throws when it fails.
void DescartaHuella(int numero);

// Deletes the templates that nobody holds, and takes from the employees the numbers that have no template.
// Throws when it fails, and has changed nothing if it was a read that failed.
void SincronizaHuellas();
