#include "core/Huellas.h"

#include <QSet>

#include "core/Globales.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

// No transaction spans the two databases, so these routines work under the main one's exclusive lock.

namespace {

QSet<int> Numeros(clsBDD& bdd, const QString& sql) {
    QSet<int> numeros;
    bdd.Recorre(sql, {}, [&](const Fila& fila) { numeros << fila[0].Entero(); });
    return numeros;
}

QSet<int> Asignadas(clsBDD& principal) {
    return Numeros(principal, "SELECT idHuella FROM PERSONAL WHERE idHuella <> 0");
}

QSet<int> Guardadas(clsBDD& huellas) {
    return Numeros(huellas, "SELECT ID FROM enroll");
}

void Elimina(clsBDD& huellas, const QSet<int>& numeros) {
    Transaccion transaccion(huellas);
    for (const int numero : numeros) huellas.Escribe("DELETE FROM enroll WHERE ID = ?", {numero});
    transaccion.Confirma();
}

}  // namespace

void ConfirmaHuella(int idPersonal, const HuellaLeida& huella, int anterior) {
    clsBDD principal(gsConexion);
    clsBDD huellas(gsConexionHuellas);
    Transaccion transaccion(principal, Transaccion::kExclusiva);
    if (!Guardadas(huellas).contains(huella.numero)) {
        huellas.Inserta("enroll", {{"ID", huella.numero}, {"template", huella.plantilla}});
    }
    // A terminal that started after the save found the number without its template, and cleared it.
    principal.Actualiza("PERSONAL", {{"idHuella", huella.numero}}, "idPersonal = ?", {idPersonal});
    const QSet<int> sobrantes = QSet{anterior} - Asignadas(principal);
    transaccion.Confirma();
    Elimina(huellas, sobrantes);
}

void DescartaHuella(int numero) {
    clsBDD principal(gsConexion);
    clsBDD huellas(gsConexionHuellas);
    Transaccion transaccion(principal, Transaccion::kExclusiva);
    Elimina(huellas, QSet{numero} - Asignadas(principal));
    transaccion.Confirma();
}

void SincronizaHuellas() {
    clsBDD principal(gsConexion);
    clsBDD huellas(gsConexionHuellas);
    // The usual case, which should not make a terminal wait for the lock.
    if (Asignadas(principal) == Guardadas(huellas)) return;

    Transaccion transaccion(principal, Transaccion::kExclusiva);
    const QSet<int> asignadas = Asignadas(principal);
    const QSet<int> guardadas = Guardadas(huellas);
    for (const int numero : asignadas - guardadas) {
        principal.Actualiza("PERSONAL", {{"idHuella", 0}}, "idHuella = ?", {numero});
    }
    Elimina(huellas, guardadas - asignadas);
    transaccion.Confirma();
}
