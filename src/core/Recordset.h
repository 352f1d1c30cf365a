#pragma once

#include "core/Fila.h"

class clsBDD;

// A cursor over the rows of a query. Failures throw.
class Recordset {
public:
    // Read-only without `bdd`, which otherwise must stay open while rows are saved.
    Recordset(Filas filas, QString sql, clsBDD* bdd)
        : filas_(std::move(filas)), sql_(std::move(sql)), bdd_(bdd) {}

    // EOF is a macro of the C library.
    bool Eof() const { return actual_ >= filas_.size(); }
    void MoveNext();

    // A field of the current row, by name or position.
    template <class Columna>
    const Valor& operator[](const Columna& columna) const {
        return Actual()[columna];
    }

    // Asigna changes the current row, or after AddNew a new one; Update saves it.
    void AddNew();
    void Asigna(const QString& columna, const Valor& valor);
    void Update();

private:
    const Fila& Actual() const;
    void ActualizaActual(const QString& tabla);

    Filas filas_;
    size_t actual_ = 0;
    QString sql_;
    clsBDD* bdd_;
    bool nueva_ = false;
    Campos cambios_;
};
