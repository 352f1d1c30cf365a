/*
 * Converts the two-letter kind codes to a TipoAD and back.
 */
#include "payroll/TipoAD.h"

std::optional<TipoAD> TipoAD::Lee(const QString& codigo) {
    const TipoAD tipo{codigo.startsWith('A') ? kBono : kDescuento,
                      codigo.endsWith('P') ? kPorcentaje : kCantidadFija};
    // "XP" is first taken for DP, whose code differs, so nothing is returned.
    return tipo.Codigo() == codigo ? std::optional(tipo) : std::nullopt;
}

QString TipoAD::Codigo() const {
    return QString(clase == kBono ? 'A' : 'D') + (base == kPorcentaje ? 'P' : 'E');
}
