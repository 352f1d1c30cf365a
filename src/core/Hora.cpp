/*
 * Converts times and durations between text, hhmm numbers, minutes and decimal hours. Sums and
 * differences go through minutes, because hhmm numbers jump from 59 to 100, and come back through
 * Hora::DeMinutos.
 */
#include "core/Hora.h"

#include "core/Texto.h"

namespace {
constexpr int kMinutosDelDia = 24 * 60;
}

Hora Hora::DeTexto(const QString& texto) {
    return Hora(EnteroInicial(QString(texto).remove(':')));
}

QString FormatoHora(Hora hora) {
    return QString::number(hora.HHMM()).rightJustified(4, '0').right(4).insert(2, ':');
}

QString FormatoHoras(Hora duracion) {
    QString cifras = QString::number(duracion.HHMM()).rightJustified(3, '0');
    return cifras.insert(cifras.size() - 2, ':');
}

Hora SumaMinutos(Hora hora, int minutos) {
    // The remainder drops whole days: 23:50 plus 20 minutes is 1450, which leaves 10, or 0:10.
    return Hora::DeMinutos((qint64{hora.EnMinutos()} + minutos) % kMinutosDelDia);
}

Hora DiferenciaHoras(Hora desde, Hora hasta) {
    const qint64 minutos = qint64{hasta.EnMinutos()} - desde.EnMinutos();
    // From 22:00 to 6:00 is 360 - 1320 = -960, plus 1440 makes 480, or 8:00. Equal times give 0,
    // not a full day.
    return Hora::DeMinutos(minutos < 0 ? minutos + kMinutosDelDia : minutos);
}

Hora SumaHoras(Hora a, Hora b) {
    return Hora::DeMinutos(qint64{a.EnMinutos()} + b.EnMinutos());
}

Hora RestaHoras(Hora a, Hora b) {
    return Hora::DeMinutos(std::max<qint64>(0, qint64{a.EnMinutos()} - b.EnMinutos()));
}

Moneda HoraADecimal(Hora duracion) {
    return Moneda(duracion.Horas()) + Moneda(duracion.Minutos()).Entre(60);
}

Hora DecimalAHora(Moneda horas) {
    // Rounded twice, to hundredths and then to minutes; the hours on past receipts came out this way.
    return Hora::DeMinutos((horas.Redondeada(2) * Moneda(60)).Redondeada(0).Diezmilesimas() / 10'000);
}
