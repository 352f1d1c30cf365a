/*
 * Loads the leave of a run of days once and then answers from memory. The constructor files each
 * row twice, by idPersonal and by employee number, and De and DelNumero look it up. Their result
 * can go straight to PermisoDelDia.
 */
#include "core/Permisos.h"

#include "core/Asistencias.h"
#include "core/Texto.h"
#include "core/clsBDD.h"

namespace {

// The span points into the map, so it must not outlive the Permisos it came from. An unknown key
// gives an empty one.
template <class Llave>
std::span<const Permiso> Busca(const QHash<Llave, std::vector<Permiso>>& permisos, const Llave& llave) {
    const auto suyos = permisos.find(llave);
    return suyos == permisos.end() ? std::span<const Permiso>() : *suyos;
}

}  // namespace

TipoPermiso LeeTipoPermiso(const QString& letra) {
    const QString recortada = Recorta(letra);
    if (recortada == "V") return TipoPermiso::kVacaciones;
    if (recortada == "I") return TipoPermiso::kIncapacidad;
    if (recortada == "P") return TipoPermiso::kPermiso;
    return TipoPermiso::kOtro;
}

const Permiso* PermisoDelDia(std::span<const Permiso> permisos, QDate dia) {
    for (const Permiso& permiso : permisos) {
        // Where periods overlap, the first in the list wins, so the order of the query decides.
        if (permiso.inicio <= dia && dia <= permiso.fin) return &permiso;
    }
    return nullptr;
}

Permisos::Permisos(clsBDD& bdd, QDate desde, QDate hasta) {
    bdd.Recorre(
        "SELECT F.idPersonal, P.cNumEmp, F.cTipoFalta, F.dInicio, F.dFin, F.rPorcSueldo, F.cObs "
        "FROM FALTOPOR F JOIN PERSONAL P ON P.idPersonal = F.idPersonal "
        "WHERE F.dFin >= ? AND F.dInicio <= ? ORDER BY F.idFaltoPor",
        {desde, hasta}, [this](const Fila& fila) {
            const Permiso permiso{.tipo = LeeTipoPermiso(fila["cTipoFalta"].Texto()),
                                  .inicio = fila["dInicio"].Fecha(),
                                  .fin = fila["dFin"].Fecha(),
                                  .porcentaje = fila["rPorcSueldo"].Importe(),
                                  .observaciones = fila["cObs"].Texto()};
            porEmpleado_[fila["idPersonal"].Entero()].push_back(permiso);
            // DelNumero passes its argument through LlaveEmpleado too; both sides must build the
            // key alike, or nothing is found.
            porNumero_[LlaveEmpleado(fila["cNumEmp"].Texto())].push_back(permiso);
        });
}

std::span<const Permiso> Permisos::De(int idPersonal) const {
    return Busca(porEmpleado_, idPersonal);
}

std::span<const Permiso> Permisos::DelNumero(const QString& cNumEmp) const {
    return Busca(porNumero_, LlaveEmpleado(cNumEmp));
}
