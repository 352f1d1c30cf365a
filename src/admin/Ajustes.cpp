/*
 * Reads, checks and stores the program's settings. LeeAjustes combines rows of CONFIG with the
 * global values in force, Normaliza brings the numbers into range, and GuardaAjustes writes every
 * key in one transaction before handing the same values to AplicaConfig. Stored keys are compared
 * trimmed and in upper case, for reading and for writing alike.
 */
#include "admin/Ajustes.h"

#include <cmath>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

namespace {

constexpr int kMaximoDeSegundos = 30;
constexpr int kMaximoDeEspera = 10;

QString Clave(const Fila& fila) {
    return Recorta(fila["cClave"].Texto()).toUpper();
}

// The default stands in only while the whole table is empty.
QString cDameConfig(const Filas& PavA, const QString& PsClave, const QString& PsDefault = {}) {
    if (PavA.empty()) return PsDefault;
    // The first of several matching rows wins. In a table with rows, a key that is missing gives
    // an empty text, not the default.
    const auto fila = std::ranges::find(PavA, PsClave, Clave);
    return fila == PavA.end() ? QString() : (*fila)["cValor"].Texto();
}

// Finds the key as cDameConfig does, or a row stored with spaces would go on showing its old value.
void GuardaConfig(clsBDD& bdd, const QString& PsClave, const QString& PsValor) {
    const Campos campos{{"cClave", PsClave}, {"cValor", PsValor}};
    // No row changed means that the key is missing. Only the stored side is trimmed and put in
    // upper case, so PsClave must come that way already. An update also rewrites the stored key in
    // its plain form.
    if (bdd.Actualiza("CONFIG", campos, "UPPER(TRIM(cClave)) = ?", {PsClave}) == 0)
        bdd.Inserta("CONFIG", campos);
}

double Numero(const QString& texto) {
    // Rounds down before dropping the sign, so 7.9 becomes 7 but -2.5 becomes 3.
    return std::abs(std::floor(NumeroInicial(texto)));
}

QString UnoOCero(bool marcado) {
    return marcado ? "1" : "0";
}

}  // namespace

Ajustes LeeAjustes() {
    const Filas config = clsBDD(gsConexion).Lee("SELECT cClave, cValor FROM CONFIG");
    // Only the spaces are removed: a mode other than exactly "H" or "TH", lower case included, is
    // shown as "T".
    const QString modo = Recorta(cDameConfig(config, "OPERA"));
    return {.avisos = cDameConfig(config, "AVISOS", "5"),
            .mensajes = cDameConfig(config, "MENSAJ", "5"),
            .anuncios = cDameConfig(config, "ANUNCI", "5"),
            .segundosDelRegistro = QString::number(giSegReg),
            .teclado = giTecla2 == 1,
            .retardo = gsRet,
            .falta = gsFalta,
            .voz = giVoz == 1,
            .modo = modo == "H" || modo == "TH" ? modo : "T",
            .foto = giWebCam == 1,
            .espera = QString::number(giEspera),
            .depto = gsDepto,
            .supervisor = gsSuperv,
            .passwordMovil = cDameConfig(config, "MOVIL")};
}

std::optional<Ajustes> Normaliza(Ajustes escritos) {
    // Works on its own copy, so the caller's settings stay as they were typed when one of these is
    // rejected.
    for (QString* rotacion : {&escritos.avisos, &escritos.mensajes, &escritos.anuncios}) {
        // Too long a rotation rejects everything instead of being corrected: 30.9 is cut to 30 and
        // passes, 31 does not. Zero is accepted.
        if (Numero(*rotacion) > kMaximoDeSegundos) return std::nullopt;
        *rotacion = QString::number(Numero(*rotacion));
    }
    // Outside 1 to 30 this falls back to 5, so both 0 and 45 become 5.
    const double registro = Numero(escritos.segundosDelRegistro);
    escritos.segundosDelRegistro =
        QString::number(registro < 1 || registro > kMaximoDeSegundos ? 5 : registro);
    // Here 0 is kept, and anything above 10 becomes 1.
    const double espera = Numero(escritos.espera);
    escritos.espera = QString::number(espera > kMaximoDeEspera ? 1 : espera);
    return escritos;
}

void GuardaAjustes(const Ajustes& ajustes) {
    const std::pair<QString, QString> claves[]{{"RET", ajustes.retardo},
                                               {"FALTA", ajustes.falta},
                                               {"VOZ", UnoOCero(ajustes.voz)},
                                               {"ANUNCI", ajustes.anuncios},
                                               {"MENSAJ", ajustes.mensajes},
                                               {"AVISOS", ajustes.avisos},
                                               {"OPERA", ajustes.modo},
                                               {"SEGREG", ajustes.segundosDelRegistro},
                                               {"TECLA2", UnoOCero(ajustes.teclado)},
                                               {"WEBCAM", UnoOCero(ajustes.foto)},
                                               {"ESPERA", ajustes.espera},
                                               {"DEPTO", ajustes.depto},
                                               {"SUPERV", ajustes.supervisor},
                                               {"MOVIL", ajustes.passwordMovil}};
    clsBDD bdd(gsConexion);
    // Exclusive, so that two workstations cannot both add a missing key.
    Transaccion transaccion(bdd, Transaccion::kExclusiva);
    // If a write throws, neither the commit nor AplicaConfig is reached, so the values in force
    // stay as they were.
    for (const auto& [clave, valor] : claves) GuardaConfig(bdd, clave, valor);
    transaccion.Confirma();

    // As the next start will read them, defaults included.
    const QHash<QString, QString> guardados(std::begin(claves), std::end(claves));
    // A key that is not among those above is answered with a null text.
    AplicaConfig([&](const QString& clave) { return guardados.value(clave); });
}
