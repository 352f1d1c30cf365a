#include "core/Fechas.h"

#include <QStringList>

QString FormatoFecha(QDate dia) {
    return dia.toString(u"dd/MM/yyyy");
}

QString FormatoFechaHora(const QDateTime& momento) {
    return momento.toString(u"dd/MM/yyyy hh:mm AP");
}

QString FechaLarga(QDate dia) {
    static const QStringList kMeses{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                    "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return QString("%1 de %2 del %3").arg(dia.day()).arg(kMeses.value(dia.month() - 1)).arg(dia.year());
}

QString NombreDelDia(int diaDeLaSemana) {
    static const QStringList kDias{"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
    return kDias.value(diaDeLaSemana - 1);
}

QDate LeeFecha(const QString& texto) {
    const QStringList partes = texto.trimmed().split('/');
    if (partes.size() != 3 || partes[2].size() != 4) return {};
    return QDate(partes[2].toInt(), partes[1].toInt(), partes[0].toInt());
}

QString FechaSQL(const QString& fecha) {
    QStringList partes = fecha.split('/');
    if (partes.size() >= 2) partes.swapItemsAt(0, 1);
    return partes.join('/');
}
