#pragma once

#include <QDateEdit>

#include "controls/Forma.h"

class ListaDeEmpleados;
class usrCombo;

// Where a pay run starts: the period, the pay form and the employees to pay.
class frmRepSueldos : public Forma {
    Q_OBJECT

public:
    frmRepSueldos();

private:
    QWidget* Menu();
    void ListaEmpleados();
    void cmdBuscar_Click();

    QDateEdit* const dteInicio;
    QDateEdit* const dteFin;
    usrCombo* const cboFormaPago;
    ListaDeEmpleados* const sprEmp;
};
