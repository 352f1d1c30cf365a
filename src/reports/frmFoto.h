#pragma once

#include <QLabel>

#include "controls/Forma.h"

// A bordered box named imgFoto that stretches its picture.
QLabel* NuevoCuadroDeFoto();

// The photo of a registration, enlarged.
class frmFoto : public Forma {
public:
    frmFoto(const QPixmap& foto, QWidget* padre);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QLabel* const imgFoto = NuevoCuadroDeFoto();
};
