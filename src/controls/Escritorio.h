#pragma once

#include <QMdiArea>
#include <QPointer>

#include "controls/Cajas.h"
#include "controls/Forma.h"

// Names the workspace of the main window. Without one, child windows open on their own.
void UsaEscritorio(QMdiArea* area);

// Shows the form as a child window, centred unless it has a place of its own, and deletes it once closed.
void MuestraHija(Forma* forma);

// Shown and not yet closed; it may be minimised.
bool EstaAbierta(const Forma* forma);
void TraeAlFrente(Forma* forma);

// Places a window over the middle of the main window, never with its title bar out of reach.
void CentraForma(QWidget* ventana);

// Opens the one child window of this class, or brings it to the front if it is open. A constructor that
// throws gives an "Error" box and no window.
template <class Hija>
Hija* AbreHija() {
    static QPointer<Hija> abierta;
    if (abierta && EstaAbierta(abierta)) {
        TraeAlFrente(abierta);
        return abierta;
    }
    abierta = nullptr;
    if (Intenta(nullptr, kFalloAlLeer, [] { abierta = new Hija; })) MuestraHija(abierta);
    return abierta;
}
