#include "core/Recordset.h"

#include <QRegularExpression>

#include "core/Fallo.h"
#include "core/clsBDD.h"

const Fila& Recordset::Actual() const {
    if (Eof()) throw Fallo("La consulta no tiene un registro actual.");
    return filas_[actual_];
}

void Recordset::MoveNext() {
    ++actual_;
    nueva_ = false;
    cambios_.clear();
}

void Recordset::AddNew() {
    nueva_ = true;
    cambios_.clear();
}

void Recordset::Asigna(const QString& columna, const Valor& valor) {
    std::erase_if(cambios_, [&](const auto& cambio) { return cambio.first == columna; });
    cambios_.emplace_back(columna, valor);
}

void Recordset::Update() {
    static const QRegularExpression unaTabla(R"(\bFROM\s+(\w+)\s*($|WHERE\b|ORDER\b))",
                                             QRegularExpression::CaseInsensitiveOption);
    const QString tabla = unaTabla.match(sql_).captured(1);
    if (!bdd_ || tabla.isEmpty()) throw Fallo("La consulta no admite cambios.");

    if (nueva_) {
        bdd_->Inserta(tabla, cambios_);
    } else if (!cambios_.empty()) {
        ActualizaActual(tabla);
    }
    nueva_ = false;
    cambios_.clear();
}

// Optimistic locking: the row is found by the values with which it was read.
void Recordset::ActualizaActual(const QString& tabla) {
    const QStringList columnas = Actual().Columnas();
    QStringList condiciones;
    Valores leidos;
    Valores guardados;
    for (int i = 0; i < columnas.size(); ++i) {
        const Valor& valor = Actual()[i];
        condiciones << columnas[i] + (valor.EsNulo() ? " IS NULL" : " = ?");
        if (!valor.EsNulo()) leidos << valor;

        const auto cambio = std::ranges::find_if(cambios_, [&](const auto& campo) {
            return campo.first.compare(columnas[i], Qt::CaseInsensitive) == 0;
        });
        guardados << (cambio == cambios_.end() ? valor : cambio->second);
    }
    if (bdd_->Actualiza(tabla, cambios_, condiciones.join(" AND "), leidos) == 0) {
        throw Fallo("Otro usuario cambió o eliminó el registro.");
    }
    filas_[actual_] = Fila(std::make_shared<QStringList>(columnas), guardados);
}
