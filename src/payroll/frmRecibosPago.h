#pragma once

#include "controls/Forma.h"
#include "payroll/Recibos.h"

class PanelReporte;

// What frmRecibosPago leaves in gsParametro once it has closed the period.
inline const QString kPeriodoCerrado = "CERRAR";

// Shows the receipts of a calculation. Printing them closes the period.
class frmRecibosPago : public Forma {
    Q_OBJECT

public:
    // gsParametro is the answer of frmImpRecibos. Throws when the receipts cannot be read or written.
    explicit frmRecibosPago(const Nomina& nomina, QWidget* padre = nullptr);

    void done(int resultado) override;

private:
    void cmdImprimir_Click();
    bool Cierra();
    void AlTerminarDeImprimir();

    const Nomina& nomina_;
    const Recibos recibos_;
    PanelReporte* const panel_;
};
