#pragma once

#include "controls/FormaLista.h"
#include "personnel/TipoFalta.h"

// One employee's leave of one type.
class frmFaltoPor : public FormaLista {
public:
    // Modal. A failed read gives an "Error" box and no window.
    static void Abre(QWidget* padre, int idPersonal, const QString& nombre, const TipoFalta& tipo);

    void MostrarCatalogo();

private:
    frmFaltoPor(QWidget* padre, int idPersonal, const QString& nombre, const TipoFalta& tipo);
    QStringList Extras(int renglon) const override;

    const int idPersonal_;
    const QString nombre_;
    const TipoFalta tipo_;
};
