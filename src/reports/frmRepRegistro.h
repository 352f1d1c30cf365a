#pragma once

#include "platform/widgets/Grid.h"
#include "reports/FormaDeReporte.h"

// The registrations as they were made, with their photos. An administrator corrects them from here.
class frmRepRegistro : public FormaDeReporte {
public:
    frmRepRegistro();

    // Searches with the filters on screen.
    void cmdBuscar_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmaFiltros();
    void ArmaBotones();

    // 0 when there are no rows.
    int LlaveActiva() const;
    void MuestraFoto();
    // Tells anyone else that they may not.
    bool EsAdministrador();
    void AbreDialogo(const QString& peticion);

    void cmdNuevo_Click();
    void cmdModificar_Click();
    void cmdEliminar_Click();
    void cmdExportar_Click();
    void cmdImprimir_Click();

    QLineEdit* txtNombre = nullptr;
    QLineEdit* txtNumEmp = nullptr;
    QLabel* imgFoto = nullptr;
    platform::Grid* const grdDatos;
};
