#include "core/Fila.h"

#include "core/Fallo.h"

const Valor& Fila::operator[](QLatin1String columna) const {
    for (qsizetype i = 0; i < columnas_->size(); ++i) {
        const QString& nombre = columnas_->at(i);
        if (nombre.size() == columna.size() && nombre.compare(columna, Qt::CaseInsensitive) == 0) {
            return valores_[i];
        }
    }
    throw Fallo(QString("La base de datos no tiene la columna %1.").arg(columna));
}
