#pragma once

#include <QStringList>
#include <memory>

#include "core/Valor.h"

// One row of a query's result.
class Fila {
public:
    Fila(std::shared_ptr<const QStringList> columnas, Valores valores)
        : columnas_(std::move(columnas)), valores_(std::move(valores)) {}

    const Valor& operator[](int posicion) const { return valores_[posicion]; }
    // By name, without regard to case. Throws Fallo when the query has no such column.
    const Valor& operator[](QLatin1String columna) const;
    template <size_t N>
    const Valor& operator[](const char (&columna)[N]) const {
        return (*this)[QLatin1String(columna, N - 1)];
    }
    const Valor& operator[](const QString& columna) const {
        return (*this)[QLatin1String(columna.toLatin1())];
    }

    const QStringList& Columnas() const { return *columnas_; }

private:
    friend class clsBDD;

    std::shared_ptr<const QStringList> columnas_;
    Valores valores_;
};

using Filas = std::vector<Fila>;
