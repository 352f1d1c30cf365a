#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Fila.h"
#include "core/Recordset.h"

namespace platform {
class Connection;
}  // namespace platform

// The way to a database; one object serves one operation. Statements are written once for both engines:
// "?" stands for a parameter, and #m/d/yyyy# and SELECT * INTO are understood. Text compares without regard
// to case. Rows that tie in an ORDER BY come in no fixed order, so end it with the key.
//
// Every operation throws when it fails, but for the three marked otherwise.
class clsBDD {
public:
    clsBDD() = default;
    // Already open.
    explicit clsBDD(const QString& PsConexion);
    clsBDD(const clsBDD&) = delete;
    clsBDD& operator=(const clsBDD&) = delete;

    const QString& Conexion() const { return conexion_; }
    void Conexion(const QString& PsConexion) { conexion_ = PsConexion; }
    void AbrirConexion();

    // Transaccion pairs these up. A failed statement dooms its transaction: TerminaTrans then fails too.
    void IniciaTrans();
    void TerminaTrans();
    void CancelaTrans();

    Filas Lee(const QString& sql, const Valores& parametros = {});
    std::optional<Fila> LeePrimera(const QString& sql, const Valores& parametros = {});
    // For long results: one row at a time, during which this object must not be used.
    void Recorre(const QString& sql, const Valores& parametros,
                 const std::function<void(const Fila&)>& visita);

    // Returns how many rows it touched. Refuses a DELETE or UPDATE without WHERE.
    int Escribe(const QString& sql, const Valores& parametros = {});
    // Returns the value that this insert gave to `contador`, when that names the table's counter.
    int Inserta(const QString& tabla, const Campos& campos, const QString& contador = {});
    // Returns how many rows met the condition.
    int Actualiza(const QString& tabla, const Campos& campos, const QString& condicion,
                  const Valores& parametros = {});

    bool ExisteTabla(const QString& tabla);

    // These three answer a failure with false or nothing, and leave its text in Error().
    bool Ejecutar(const QString& PsCad, const Valores& parametros = {});
    // With a PiTipo other than 0, rows of a query on one table can be added and changed.
    std::optional<Recordset> EjecutaSQL(const QString& PsCad, int PiTipo, const Valores& parametros = {});
    // Indexed [field][row]. Also empty when there are no rows; Error() is then "VACIO".
    QList<Valores> EjecutaQuery(const QString& PsCad, const Valores& parametros = {});

    // A later success does not clear it.
    const QString& Error() const { return error_; }
    void Error(const QString& PsError) { error_ = PsError; }

    // Builds the text of a statement. Outside input belongs in Inserta and Actualiza instead.
    enum TipoCampo { kNumero = 0, kTexto = 1, kFecha = 2 };
    void PreparaINSERT(const QString& PsTabla);
    void PreparaUPDATE(const QString& PsTabla) { PreparaINSERT(PsTabla); }
    void CAMPO(const QString& PsCampo, const Valor& PsValor, int PiTipo);
    QString DameINSERT() const;
    // Without a WHERE.
    QString DameUPDATE() const;

    // The engine's side of this object, for transactions of other kinds and for creating the schema.
    platform::Connection& Motor();

private:
    bool Atrapa(const std::function<void()>& operacion);

    QString conexion_;
    QString error_;
    std::shared_ptr<platform::Connection> abierta_;

    QString tabla_;
    QStringList nombres_;
    QStringList literales_;
};

// The LIKE pattern that finds `texto` anywhere, its own "%" and "_" taken literally.
QString PatronContiene(QString texto);
