#include "core/Valor.h"

#include "core/Fallo.h"
#include "core/Texto.h"

QString Valor::Texto() const {
    if (EsNulo()) return {};
    return dato_.typeId() == QMetaType::Double ? Importe().Texto() : dato_.toString();
}

int Valor::Entero() const {
    return dato_.typeId() == QMetaType::QString ? EnteroInicial(dato_.toString()) : dato_.toInt();
}

QDate Valor::Fecha() const {
    if (dato_.typeId() != QMetaType::QString) return dato_.toDate();
    // Much faster than QDate::fromString, which tells on a month of registrations.
    const QString texto = dato_.toString();
    if (texto.size() < 10) return {};
    const auto numero = [&](int desde, int cifras) {
        int valor = 0;
        for (const QChar cifra : QStringView(texto).sliced(desde, cifras)) {
            if (cifra < '0' || cifra > '9') return 0;
            valor = valor * 10 + (cifra.unicode() - '0');
        }
        return valor;
    };
    return QDate(numero(0, 4), numero(5, 2), numero(8, 2));
}

Moneda Valor::Importe() const {
    if (dato_.typeId() != QMetaType::QString) return Moneda::Redondea(dato_.toDouble());
    if (const auto importe = LeeMoneda(dato_.toString())) return *importe;
    throw Fallo(QString("La base de datos tiene \"%1\" en lugar de una cantidad.").arg(dato_.toString()));
}
