#include "core/clsBDD.h"

#include <QSqlRecord>

#include "core/Carpeta.h"
#include "core/Fallo.h"
#include "platform/database/ConnectionPool.h"
#include "platform/database/SqlText.h"

namespace {

QVariantList Datos(const Valores& valores) {
    QVariantList datos;
    datos.reserve(valores.size());
    for (const Valor& valor : valores) datos << valor.Dato();
    return datos;
}

std::pair<QStringList, Valores> NombresYValores(const Campos& campos) {
    std::pair<QStringList, Valores> listas;
    for (const auto& [nombre, valor] : campos) {
        listas.first << nombre;
        listas.second << valor;
    }
    return listas;
}

QString TextoINSERT(const QString& tabla, const QStringList& nombres, const QStringList& valores) {
    return "INSERT INTO " + tabla + '(' + nombres.join(',') + ") VALUES (" + valores.join(',') + ") ";
}

QString TextoUPDATE(const QString& tabla, const QStringList& nombres, const QStringList& valores) {
    QStringList asignaciones;
    for (qsizetype i = 0; i < nombres.size(); ++i) asignaciones << nombres[i] + " = " + valores[i];
    return "UPDATE " + tabla + " SET " + asignaciones.join(',');
}

}  // namespace

clsBDD::clsBDD(const QString& PsConexion) : conexion_(PsConexion) {
    AbrirConexion();
}

void clsBDD::AbrirConexion() {
    abierta_ = platform::borrowConnection(RutaOrigenes(), conexion_);
}

platform::Connection& clsBDD::Motor() {
    if (!abierta_) throw platform::DatabaseError("La conexión no está abierta.");
    return *abierta_;
}

void clsBDD::IniciaTrans() {
    Motor().begin(platform::Access::Write);
}

void clsBDD::TerminaTrans() {
    Motor().commit();
}

void clsBDD::CancelaTrans() {
    Motor().rollback();
}

void clsBDD::Recorre(const QString& sql, const Valores& parametros,
                     const std::function<void(const Fila&)>& visita) {
    Motor().run(sql, Datos(parametros), [&](QSqlQuery& consulta) {
        if (!consulta.next()) return;
        const QSqlRecord registro = consulta.record();
        const int ancho = registro.count();
        auto columnas = std::make_shared<QStringList>();
        for (int i = 0; i < ancho; ++i) *columnas << registro.fieldName(i);

        Fila fila(std::move(columnas), Valores(ancho));
        do {
            for (int i = 0; i < ancho; ++i) fila.valores_[i] = Valor(consulta.value(i));
            visita(fila);
        } while (consulta.next());
    });
}

Filas clsBDD::Lee(const QString& sql, const Valores& parametros) {
    Filas filas;
    Recorre(sql, parametros, [&](const Fila& fila) { filas.push_back(fila); });
    return filas;
}

std::optional<Fila> clsBDD::LeePrimera(const QString& sql, const Valores& parametros) {
    std::optional<Fila> primera;
    Recorre(sql, parametros, [&](const Fila& fila) {
        if (!primera) primera = fila;
    });
    return primera;
}

int clsBDD::Escribe(const QString& sql, const Valores& parametros) {
    const auto dice = [&](const char* palabra) { return platform::containsOutsideQuotes(sql, palabra); };
    if ((dice("DELETE") || dice("UPDATE")) && !dice("WHERE")) throw Fallo("FALTA WHERE");

    int tocadas = 0;
    Motor().run(sql, Datos(parametros), [&](QSqlQuery& consulta) { tocadas = consulta.numRowsAffected(); });
    return tocadas;
}

int clsBDD::Inserta(const QString& tabla, const Campos& campos, const QString& contador) {
    const auto [nombres, valores] = NombresYValores(campos);
    const QString sql = TextoINSERT(tabla, nombres, QStringList(nombres.size(), "?"));
    if (!contador.isEmpty()) return static_cast<int>(Motor().insert(sql, Datos(valores), contador));
    Motor().run(sql, Datos(valores));
    return 0;
}

int clsBDD::Actualiza(const QString& tabla, const Campos& campos, const QString& condicion,
                      const Valores& parametros) {
    const auto [nombres, valores] = NombresYValores(campos);
    return Escribe(TextoUPDATE(tabla, nombres, QStringList(nombres.size(), "?")) + " WHERE " + condicion,
                   valores + parametros);
}

bool clsBDD::ExisteTabla(const QString& tabla) {
    return Motor().hasTable(tabla);
}

bool clsBDD::Atrapa(const std::function<void()>& operacion) {
    try {
        operacion();
        return true;
    } catch (const std::runtime_error& fallo) {
        error_ = fallo.what();
        return false;
    }
}

bool clsBDD::Ejecutar(const QString& PsCad, const Valores& parametros) {
    return Atrapa([&] { Escribe(PsCad, parametros); });
}

std::optional<Recordset> clsBDD::EjecutaSQL(const QString& PsCad, int PiTipo, const Valores& parametros) {
    std::optional<Recordset> resultado;
    Atrapa([&] { resultado.emplace(Lee(PsCad, parametros), PsCad, PiTipo == 0 ? nullptr : this); });
    return resultado;
}

QList<Valores> clsBDD::EjecutaQuery(const QString& PsCad, const Valores& parametros) {
    QList<Valores> tabla;
    const auto agrega = [&](const Fila& fila) {
        tabla.resize(fila.Columnas().size());
        for (int campo = 0; campo < tabla.size(); ++campo) tabla[campo] << fila[campo];
    };
    if (!Atrapa([&] { Recorre(PsCad, parametros, agrega); })) return {};
    if (tabla.isEmpty()) error_ = "VACIO";
    return tabla;
}

void clsBDD::PreparaINSERT(const QString& PsTabla) {
    tabla_ = PsTabla;
    nombres_.clear();
    literales_.clear();
}

void clsBDD::CAMPO(const QString& PsCampo, const Valor& PsValor, int PiTipo) {
    QString literal = PsValor.Texto();
    if (PiTipo == kTexto) literal = '\'' + literal.replace('\'', "''") + '\'';
    if (PiTipo == kFecha) literal = '#' + literal + '#';
    nombres_ << PsCampo;
    literales_ << literal;
}

QString clsBDD::DameINSERT() const {
    return TextoINSERT(tabla_, nombres_, literales_);
}

QString clsBDD::DameUPDATE() const {
    return TextoUPDATE(tabla_, nombres_, literales_);
}

QString PatronContiene(QString texto) {
    return '%' + texto.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_") + '%';
}
