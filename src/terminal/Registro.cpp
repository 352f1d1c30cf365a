#include "terminal/Registro.h"

#include "core/Globales.h"
#include "core/Horarios.h"
#include "core/Reloj.h"
#include "core/Texto.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "platform/database/DatabaseError.h"
#include "terminal/Vigencia.h"

namespace {

const QString kDesconocido = "DESCONOCIDO";

int Inserta(clsBDD& bdd, const QString& numero, const QString& nombre, const Valor& clase,
            const QDateTime& momento, Puerta puerta) {
    return bdd.Inserta("REGISTRO",
                       {{"cNumEmp", numero},
                        {"dReg", momento.date()},
                        {"iHora", HoraDe(momento)},
                        {"cFoto", ""},
                        {"idPuerta", static_cast<int>(puerta)},
                        {"cTipoReg", clase},
                        {"cNombre", nombre}},
                       "idRegistro");
}

int Confirmado(clsBDD& bdd, const std::function<int()>& escribe) {
    try {
        Transaccion transaccion(bdd);
        const int idRegistro = escribe();
        transaccion.Confirma();
        return idRegistro;
    } catch (const platform::DatabaseError& error) {
        throw RegistroNoGuardado(error.what());
    }
}

QStringList LeeAvisosPersonales(clsBDD& bdd, const QString& numero, QDate dia) {
    QStringList avisos;
    bdd.Recorre("SELECT cAviso FROM AVISOSPER WHERE cNumEmp = ? AND " + kVigente + " ORDER BY idAviso",
                {numero, dia}, [&](const Fila& fila) { avisos << Recorta(fila[0].Texto()); });
    return avisos;
}

}  // namespace

std::optional<Checador> BuscaChecador(clsBDD& bdd, const QString& codigo, Clave clave) {
    // The query itself leaves out empty columns: to PostgreSQL a code of control characters equals "".
    const bool conCredencial = clave == Clave::NumeroOCredencial;
    const auto fila = bdd.LeePrimera(
        "SELECT P.cNumEmp, P.cNombre, P.cApellidos, P.cCveSueldo, PU.cPuesto "
        "FROM PERSONAL as P JOIN PUESTOS as PU ON P.idPuesto = PU.idPuesto "
        "WHERE (P.cNumEmp = ? AND P.cNumEmp <> '') OR (P.cPassword = ? AND P.cPassword <> '') "
        "ORDER BY P.idPersonal",
        {codigo, conCredencial ? codigo : QString()});
    if (!fila) return std::nullopt;
    return Checador{.numero = (*fila)["cNumEmp"].Texto(),
                    .nombre = Recorta((*fila)["cNombre"].Texto()),
                    .apellidos = Recorta((*fila)["cApellidos"].Texto()),
                    .puesto = (*fila)["cPuesto"].Texto(),
                    .categoria = Recorta((*fila)["cCveSueldo"].Texto())};
}

int GuardaRegistro(clsBDD& bdd, const Checador& checador, ClaseRegistro clase, const QDateTime& momento,
                   Puerta puerta) {
    return Confirmado(bdd, [&] {
        return Inserta(bdd, checador.numero, checador.NombreCompleto(), Codigo(clase), momento, puerta);
    });
}

int GuardaDesconocido(clsBDD& bdd, const QString& codigo, const QDateTime& momento, Puerta puerta) {
    return Confirmado(bdd, [&] { return Inserta(bdd, codigo, kDesconocido, {}, momento, puerta); });
}

int GastaNumeroDeRegistro() {
    clsBDD bdd(gsConexion);
    // SQLite would hand out the key of a rolled-back row again, but never that of a deleted one.
    return Confirmado(bdd, [&] {
        const int idRegistro = Inserta(bdd, {}, kDesconocido, {}, Ahora(), Puerta::Terminal);
        bdd.Escribe("DELETE FROM REGISTRO WHERE idRegistro = ?", {idRegistro});
        return idRegistro;
    });
}

Tolerancias LeeTolerancias() {
    Tolerancias tolerancias;
    for (const Fila& fila : clsBDD(gsConexion).Lee("SELECT cCveSueldo, iMinRet, iMinFalta FROM SUELDOS")) {
        tolerancias.insert(fila[0].Texto(), {.retardo = fila[1].Entero(), .falta = fila[2].Entero()});
    }
    return tolerancias;
}

std::optional<Registro> RegistraEnTerminal(const QString& codigo, const Tolerancias& tolerancias,
                                           Clave clave) {
    // Read first, so that waiting for the database makes nobody late.
    const QDateTime momento = Ahora();
    const QDate dia = momento.date();
    const Hora hora = HoraDe(momento);

    clsBDD bdd(gsConexion);
    const auto checador = BuscaChecador(bdd, codigo, clave);
    if (!checador) return std::nullopt;

    const ClaseRegistro clase = TipoRegistro(checador->numero, dia, hora);
    const int minutosTarde =
        clase == ClaseRegistro::Entrada ? MinutosRetardo(checador->numero, dia, hora) : 0;
    const QString aviso = TextoDelAviso(LeeAvisosPersonales(bdd, checador->numero, dia), minutosTarde,
                                        tolerancias.value(checador->categoria));
    // The write comes last: nothing may fail once the row is stored.
    return Registro{.idRegistro = GuardaRegistro(bdd, *checador, clase, momento, Puerta::Terminal),
                    .checador = *checador,
                    .hora = hora,
                    .saludo = Saludo(clase, hora),
                    .aviso = aviso};
}
