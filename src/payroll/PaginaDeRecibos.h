#pragma once

#include "payroll/Recibos.h"

// Meant for the receipts folder, from which it links the company's logo.
PaginaHTML PaginaDeRecibos(std::span<const Recibo> recibos, const QString& empresa, const QString& claveCorte,
                           const OpcionesDeRecibos& opciones);
