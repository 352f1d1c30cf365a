#include "terminal/PaginasMoviles.h"

#include <QRegularExpression>

#include "core/Configuracion.h"
#include "core/Esquema.h"
#include "core/Globales.h"
#include "core/Horarios.h"
#include "core/Reloj.h"
#include "core/clsBDD.h"
#include "platform/database/DatabaseError.h"
#include "platform/files/Windows1252.h"
#include "terminal/Registro.h"
#include "terminal/Vigencia.h"

namespace {

constexpr char kEncabezado[] =
    "HTTP/1.1 200 OK\r\n"
    "Server: HTTP Internet WebServer\r\n"
    "Connection: close\r\n"
    "Content-Type: application/x-msdownload\r\n\r\n";

struct Peticion {
    QString pagina;
    QString emp;
};

// Devices send values as they are, so nothing is URL-decoded.
QString Parametro(const QString& consulta, const QString& nombre) {
    for (const QString& par : consulta.split('&')) {
        if (par.section('=', 0, 0).compare(nombre, Qt::CaseInsensitive) == 0) return par.section('=', 1, 1);
    }
    return {};
}

Peticion LeePeticion(const QString& texto) {
    static const QRegularExpression lineaGET(R"(^GET[^\r\n]([^ \r\n]*) )");
    const QRegularExpressionMatch linea = lineaGET.match(texto);
    if (!linea.hasMatch()) throw Fallo("La petición está incompleta.");

    const QString destino = linea.captured(1);
    if (destino.endsWith('/')) return {.pagina = "index.html"};
    return {.pagina = destino.section('?', 0, 0).replace('\\', '/').section('/', -1),
            .emp = Parametro(destino.section('?', 1), "emp")};
}

// By hand, because devices rely on the order of the members and on the code page.
QString Cadena(const QString& texto) {
    QString json = "\"";
    for (const QChar letra : texto) {
        switch (letra.unicode()) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default: json += letra < ' ' ? QString::asprintf("\\u%04x", letra.unicode()) : QString(letra);
        }
    }
    return json + '"';
}

QString Objeto(std::initializer_list<std::pair<QString, QString>> textos, const QStringList& mensajes) {
    QString json = "{";
    for (const auto& [nombre, texto] : textos) json += Cadena(nombre) + ':' + Cadena(texto) + ',';
    QStringList objetos;
    for (const QString& mensaje : mensajes) objetos << "{\"mensaje\":" + Cadena(mensaje) + '}';
    return json + "\"mensajes\":[" + objetos.join(',') + "]}";
}

QStringList LeeAvisosDelDia(clsBDD& bdd, const QString& emp, QDate dia) {
    QStringList avisos;
    bdd.Recorre("SELECT cAviso FROM AVISOS WHERE " + kVigente +
                    " UNION SELECT cAviso FROM AVISOSPER WHERE cNumEmp = ? AND " + kVigente + " ORDER BY 1",
                {dia, emp, dia}, [&](const Fila& fila) { avisos << fila[0].Texto(); });
    return avisos;
}

QString VerificaEmpleado(const QString& emp) {
    clsBDD bdd(gsConexion);
    return bdd.LeePrimera("SELECT 1 FROM PERSONAL WHERE cNumEmp = ? AND cNumEmp <> ''", {emp}) ? "OK"
                                                                                               : "ERROR";
}

QString ObtenMensajes(const QString& emp) {
    clsBDD bdd(gsConexion);
    const QStringList avisos = LeeAvisosDelDia(bdd, emp, Hoy());
    if (avisos.isEmpty()) return Objeto({{"clave", ""}}, {"Sin mensajes"});
    return Objeto({{"clave", DameConfig("MOVIL")}}, avisos);
}

QString Registra(const QString& emp) {
    const QDateTime momento = Ahora();
    const Hora hora = HoraDe(momento);
    clsBDD bdd(gsConexion);
    auto checador = BuscaChecador(bdd, emp, Clave::SoloNumero);
    if (!checador) {
        // No employee has a number longer than its column, and storing one would let requests fill the disk.
        // Its length is in characters, as the databases count it.
        if (emp.toUcs4().size() <= kLargoNumEmp) GuardaDesconocido(bdd, emp, momento, Puerta::Movil);
        return Objeto({{"nombre", "ERROR"}, {"hora", "00:00"}},
                      {"Usted no se encuentra registrado en el sistema"});
    }

    // Read before the write, so that a stored row is never answered with a failure.
    const QString clave = DameConfig("MOVIL");
    const ClaseRegistro clase = TipoRegistro(checador->numero, momento.date(), hora);
    // The row bears the number as it was sent, unless it only matched because PostgreSQL overlooks control
    // characters: the reports would not tie that one to its employee.
    if (emp.compare(checador->numero, Qt::CaseInsensitive) == 0) checador->numero = emp;
    GuardaRegistro(bdd, *checador, clase, momento, Puerta::Movil);

    QStringList avisos;
    try {
        avisos = LeeAvisosDelDia(bdd, emp, momento.date());
    } catch (const platform::DatabaseError& error) {
        qWarning("%s", error.what());
    }
    return Objeto({{"nombre", checador->NombreCompleto()},
                   {"saludo", Saludo(clase, hora)},
                   {"hora", FormatoHora(hora)},
                   {"clave", clave}},
                  avisos);
}

QString Cuerpo(const QString& texto) {
    if (!texto.startsWith("GET")) return "<body>Sorry But Only GET Requests<br>";
    try {
        const Peticion peticion = LeePeticion(texto);
        if (peticion.pagina == "verificaEmpleado.php") return VerificaEmpleado(peticion.emp);
        if (peticion.pagina == "obtenMensajes.php") return ObtenMensajes(peticion.emp);
        if (peticion.pagina == "registrarRazozu.php") return Registra(peticion.emp);
        return "Pagina no encontrada";
    } catch (const std::runtime_error&) {
        return "<body><h1>Pagina no encontrada</h1>";
    }
}

}  // namespace

QByteArray RespondeAMovil(const QByteArray& peticion) {
    return kEncabezado + platform::toWindows1252(Cuerpo(platform::fromWindows1252(peticion)));
}
