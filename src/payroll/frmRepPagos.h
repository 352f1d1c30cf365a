#pragma once

#include "controls/Forma.h"
#include "platform/browser/Browser.h"
#include "platform/widgets/Grid.h"

// The archive of closed periods: the receipts and the pay grid of each, as they were when it was closed.
class frmRepPagos : public Forma {
    Q_OBJECT

public:
    frmRepPagos();

private:
    QWidget* Cuerpo();
    void ListaCortes();
    void MuestraCorte(const QModelIndex& celda);

    platform::Grid* const sprCorte;
    platform::Browser* const webRep;
    platform::Grid* const sprRep;
};
