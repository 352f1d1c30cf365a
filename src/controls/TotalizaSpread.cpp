/*
 * Computes each total from the cell texts of the rows above the last, then writes it in the last
 * row, under the column it was computed from.
 */
#include "controls/TotalizaSpread.h"

#include "core/Hora.h"
#include "core/Texto.h"

namespace {

QString Total(const platform::Grid& rejilla, const QString& codigo, int columna) {
    // The last row is left out because it receives the totals.
    const int renglones = rejilla.rowCount() - 1;
    const auto suma = [&](Moneda (*lee)(const QString&)) {
        Moneda total;
        for (int renglon = 0; renglon < renglones; ++renglon) total += lee(rejilla.text(renglon, columna));
        return total;
    };
    const int decimales = rejilla.cells().columns().at(columna).decimals;

    if (codigo == "C") return QString::number(renglones);
    if (codigo == "S") return suma(TextoAMoneda).Formato(decimales);
    if (codigo == "P") {
        // With no rows the divisor is 1, so the average of nothing does not divide by zero.
        return suma(TextoAMoneda).Entre(std::max(1, renglones)).Formato(decimales);
    }
    if (codigo == "SH") {
        // Durations are added as decimal hours, and only the sum is turned back into a time.
        return FormatoHoras(
            DecimalAHora(suma([](const QString& t) { return HoraADecimal(Hora::DeTexto(t)); })));
    }
    return "0";
}

}  // namespace

void TotalizaSpread(platform::Grid& rejilla, const QString& codigos) {
    for (const QString& elemento : Separa(codigos, ",")) {
        // "S:3" yields the code "S" and column 2, since the grid counts from 0.
        const int columna = elemento.section(':', 1).toInt() - 1;
        rejilla.cells().setText(rejilla.rowCount() - 1, columna,
                                Total(rejilla, elemento.section(':', 0, 0), columna));
    }
}
