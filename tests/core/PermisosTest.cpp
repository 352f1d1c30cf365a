/*
 * Checks on both engines which rows of FALTOPOR a Permisos loads for a range of dates, and which
 * of them PermisoDelDia picks for a day.
 */
#include "core/Permisos.h"
#include "support/Datos.h"
#include "support/Instalacion.h"

namespace {

using PermisosDelPersonal = ConAmbosMotores;
EN_AMBOS_MOTORES(PermisosDelPersonal);

TEST_P(PermisosDelPersonal, LeeLosQueTocanElRangoEnSuOrden) {
    const int ana = AltaEmpleado("a1", "Ana", "Ruiz");
    const int tocayo = AltaEmpleado("A1", "Luis", "Mora");
    const auto marzo = [](int dia) { return QDate(2015, 3, dia); };
    const auto alta = [&](int idPersonal, const char* tipo, int inicio, int fin) {
        Sql("INSERT INTO FALTOPOR (idPersonal, cTipoFalta, dInicio, dFin, rPorcSueldo) VALUES (?,?,?,?,62.5)",
            {idPersonal, tipo, marzo(inicio), marzo(fin)});
    };
    alta(ana, "V", 1, 9);
    alta(ana, "P", 12, 12);
    alta(ana, "I", 5, 13);
    alta(tocayo, "x", 20, 25);
    alta(ana, "V", 21, 25);

    clsBDD bdd(gsConexion);
    // Of ana's rows, 1-9 ends before the range and 21-25 starts after it, which leaves two. Both
    // cover day 12, where P wins over I; day 13 is only in I.
    const Permisos permisos(bdd, marzo(10), marzo(20));
    ASSERT_EQ(permisos.De(ana).size(), 2u);
    EXPECT_EQ(permisos.De(ana)[0].porcentaje.Texto(), "62.5");
    EXPECT_EQ(PermisoDelDia(permisos.De(ana), marzo(12))->tipo, TipoPermiso::kPermiso);
    EXPECT_EQ(PermisoDelDia(permisos.De(ana), marzo(13))->tipo, TipoPermiso::kIncapacidad);
    EXPECT_EQ(PermisoDelDia(permisos.De(ana), marzo(20)), nullptr);
    // The numbers a1 and A1 count as the same, so this finds the other employee's row.
    EXPECT_EQ(PermisoDelDia(permisos.DelNumero("a1"), marzo(20))->tipo, TipoPermiso::kOtro);
    EXPECT_TRUE(permisos.De(99).empty());
}

}  // namespace
