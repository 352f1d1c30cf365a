#pragma once

#include "platform/widgets/Grid.h"
#include "reports/FormaDeReporte.h"
#include "reports/TablaDeRetardos.h"

// Attendance and lateness at a glance: a row for each employee and a column for each day.
class frmRepRetardos : public FormaDeReporte {
public:
    frmRepRetardos();

private:
    void CargaDatos(std::optional<RangoDeDias> rango);
    void Muestra(TablaDeRetardos tabla);
    void AbreNota(const QModelIndex& celda);
    void cmdExportar_Click();
    void cmdImprimir_Click();

    TablaDeRetardos tabla_;
    platform::Grid* const grdDatos;
    // Only ever exported and printed.
    platform::Grid* const sprNotas;
};
