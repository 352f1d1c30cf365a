#pragma once

#include <QLabel>
#include <QTableWidget>

#include "controls/Forma.h"
#include "controls/ListaDeEmpleados.h"
#include "controls/usrCombo.h"
#include "personnel/FormatoCredencial.h"

// Makes the ID cards of the ticked employees. The constants are saved when it closes.
class frmCredencial : public Forma {
public:
    frmCredencial();

    void done(int resultado) override;

private:
    QWidget* Cuerpo();

    void MuestraConstantes(const std::vector<Constante>& constantes);
    // One for each row of the grid, blank ones included.
    std::vector<Constante> Constantes();
    void MuestraVistaPrevia();
    void Genera();

    ListaDeEmpleados* const sprEmp;
    usrCombo* const cboCred;
    QLabel* const picCred;
    QTableWidget* const sprCte;
    std::vector<Constante> guardadas_;
};
