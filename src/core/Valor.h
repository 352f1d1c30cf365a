#pragma once

#include <QDate>
#include <QVariant>
#include <vector>

#include "core/Hora.h"
#include "core/Moneda.h"

// One value on its way to or from the database. A null reads as "", as 0 or as an invalid date.
class Valor {
public:
    Valor() = default;
    Valor(const QString& texto) : dato_(texto) {}
    Valor(const char* texto) : dato_(QString(texto)) {}
    Valor(int numero) : dato_(numero) {}
    Valor(qint64 numero) : dato_(numero) {}
    Valor(QDate dia) : dato_(dia) {}
    Valor(Hora hora) : dato_(hora.HHMM()) {}
    Valor(Moneda importe) : dato_(importe.Texto()) {}
    Valor(const QByteArray& bytes) : dato_(bytes) {}
    Valor(double) = delete;  // amounts travel as Moneda
    explicit Valor(QVariant dato) : dato_(std::move(dato)) {}

    bool EsNulo() const { return dato_.isNull(); }
    QString Texto() const;
    int Entero() const;
    QDate Fecha() const;
    Hora HHMM() const { return Hora(Entero()); }
    // Throws Fallo for a stored text that is no amount.
    Moneda Importe() const;
    QByteArray Bytes() const { return dato_.toByteArray(); }

    const QVariant& Dato() const { return dato_; }

private:
    QVariant dato_;
};

using Valores = QList<Valor>;

// Columns by name, with the values to store in them.
using Campos = std::vector<std::pair<QString, Valor>>;
