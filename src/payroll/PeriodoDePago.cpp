/*
 * Converts a pay period between its comma-separated text, its three values and the key of its
 * closing.
 */
#include "payroll/PeriodoDePago.h"

#include "core/Fallo.h"
#include "core/Fechas.h"

PeriodoDePago PeriodoDePago::Lee(const QString& parametro) {
    // A field that is absent comes back empty and so fails the check below; whatever follows the
    // third is ignored.
    const auto campo = [&](int cual) { return parametro.section(',', cual, cual); };
    const PeriodoDePago periodo{LeeFecha(campo(0)), LeeFecha(campo(1)), LeeFormaPago(campo(2))};
    if (!periodo.inicio.isValid() || !periodo.fin.isValid() || periodo.forma == FormaPago::kOtra) {
        throw Fallo("El periodo de pago no es válido.");
    }
    return periodo;
}

// Writes the same three fields, in the order in which Lee expects them.
QString PeriodoDePago::Texto() const {
    return FormatoFecha(inicio) + ',' + FormatoFecha(fin) + ',' + Letra(forma);
}

QString PeriodoDePago::ClaveCorte() const {
    return Letra(forma) + inicio.toString("yyMMdd") + fin.toString("yyMMdd");
}
