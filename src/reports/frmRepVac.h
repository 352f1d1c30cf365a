#pragma once

#include "controls/ListaDeEmpleados.h"
#include "reports/FormaDeReporte.h"

// Picks the employees and the days of a leave report.
class frmRepVac : public FormaDeReporte {
public:
    frmRepVac();

private:
    void cmdBuscar_Click();

    ListaDeEmpleados* const sprEmp = new ListaDeEmpleados;
};
