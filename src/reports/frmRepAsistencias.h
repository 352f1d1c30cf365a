#pragma once

#include "controls/ListaDeEmpleados.h"
#include "reports/FormaDeReporte.h"

// Picks the employees and the days of an attendance sheet.
class frmRepAsistencias : public FormaDeReporte {
public:
    frmRepAsistencias();

private:
    void CargaDatos();
    void cmdBuscar_Click();

    ListaDeEmpleados* const sprEmp;
};
