#pragma once

#include "payroll/Nomina.h"
#include "support/Instalacion.h"

// Three employees on 1,000.00 a week, with the week of Monday 6 July 2015 to be paid.
//  - Ana works 25:50 with a day of vacation, has a 10% bonus and owes the last 50.00 of a loan.
//  - Luis, on nights, earns 200.00 and is charged 350.00.
//  - Zoe works the whole week and 11:30 more.
class ConTaller : public ConAmbosMotores {
protected:
    void SetUp() override;

    static PeriodoDePago SemanaDel(int lunes);
    Nomina Calcula(int lunes = 6) const { return CalculaNomina(SemanaDel(lunes), {ana, luis, zoe}); }

    int ana = 0;
    int luis = 0;
    int zoe = 0;
};

// A bonus or discount of that key, with nothing paid of it yet unless `aplicado` says otherwise. A
// `porPago` of "0" is a percentage, of which nothing is left to pay.
void Asigna(int idPersonal, const char* clave, const char* total, const char* porPago, int pagos,
            const char* aplicado = "0");

// Each employee's last day paid; each assignment's key, payments made, and amounts applied and left.
QStringList UltimosPagos();
QStringList AvanceDeCuotas();
