#pragma once

#include <QDate>

#include "controls/Forma.h"

// Shows, without letting it be changed, the first note written on an employee for a day.
class frmVerNota : public Forma {
public:
    // Opens one more child window at each call. A failed read gives an "Error" box and no window.
    static void Abre(const QString& numEmp, QDate dia);

private:
    frmVerNota(const QString& numEmp, QDate dia);
};
