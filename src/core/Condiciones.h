#pragma once

#include "core/Valor.h"

// The WHERE of a query whose filters the user may or may not have set.
class Condiciones {
public:
    explicit Condiciones(const QString& fija = "1 = 1") : sql_(" WHERE " + fija) {}

    // `condicion` has one "?", for `valor`.
    Condiciones& Y(const QString& condicion, const Valor& valor) {
        sql_ += " AND " + condicion;
        parametros_ << valor;
        return *this;
    }

    // Begins with a blank.
    const QString& Sql() const { return sql_; }
    const Valores& Parametros() const { return parametros_; }

private:
    QString sql_;
    Valores parametros_;
};
