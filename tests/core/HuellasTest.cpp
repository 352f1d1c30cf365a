/*
 * Checks, on both database engines, the store of fingerprint templates and its agreement with the
 * employees. Templates are rows of enroll, reached through gsConexionHuellas, and
 * PERSONAL.idHuella, reached through gsConexion, points at them by number, with 0 for none.
 * SincronizaHuellas brings both sides into line, and ConfirmaHuella settles the change of one
 * employee.
 */
#include "core/DBClass.h"
#include "core/Huellas.h"
#include "core/LectorHuellas.h"
#include "support/Datos.h"
#include "support/Instalacion.h"
#include "support/SensorVirtual.h"

namespace {

class Huellas : public ConAmbosMotores {
protected:
    static void Guarda(std::initializer_list<int> numeros) {
        for (const int numero : numeros) {
            clsBDD(gsConexionHuellas).Inserta("enroll", {{"ID", numero}, {"template", QByteArray("xx")}});
        }
    }
    static void Asigna(std::initializer_list<int> numeros) {
        for (const int numero : numeros) AltaEmpleado("1", "Ana", "Ruiz", {{"idHuella", numero}});
    }
    static QString Asignadas() {
        return Consulta("SELECT idHuella FROM PERSONAL ORDER BY idPersonal").join(',');
    }

    DBClass almacen;
};
EN_AMBOS_MOTORES(Huellas);

TEST_P(Huellas, ElAlmacenGuardaLosBytesYNoRepiteNumeros) {
    // A number given by hand is not the counter's next one in every engine.
    Guarda({40'000});
    ASSERT_TRUE(almacen.OpenDB());
    // The zero byte would end a C string, hence the explicit length; the quote and 0xff catch
    // escaping or conversion to text.
    const QByteArray bytes("\0\xff'a", 4);
    const int primera = almacen.AddTemplate(bytes);
    EXPECT_EQ(almacen.getTemplate(primera), bytes);

    const QString version = almacen.Version();
    almacen.EliminaHuella(primera);
    EXPECT_EQ(almacen.getTemplate(primera), "");
    EXPECT_GT(almacen.AddTemplate(bytes), primera);
    EXPECT_NE(almacen.Version(), version);
    almacen.clearDB();
    EXPECT_TRUE(almacen.getTemplates().isEmpty());
}

TEST_P(Huellas, SincronizaAmbosLados) {
    Guarda({1, 2});
    SincronizaHuellas();
    EXPECT_THAT(HuellasGuardadas(), testing::IsEmpty());

    Asigna({8});
    SincronizaHuellas();
    EXPECT_EQ(Asignadas(), "0");

    // Template 4 has no employee and is erased; 5 has no template, so its employee goes to 0. The
    // leading 0 is the employee from the step above.
    Guarda({3, 4, 40'000});
    Asigna({3, 5, 40'000});
    SincronizaHuellas();
    EXPECT_EQ(HuellasGuardadas(), QList({3, 40'000}));
    EXPECT_EQ(Asignadas(), "0,3,0,40000");
}

TEST_P(Huellas, UnaTablaIlegibleNoEsUnaTablaVacia) {
    Guarda({3, 4});
    Asigna({3, 5});
    // Each table goes missing in turn. Taking that for an empty table would erase every template
    // or reset every idHuella, so the call must throw before it changes either side.
    for (const auto& [conexion, tabla] : {std::pair{gsConexion, "PERSONAL"}, {gsConexionHuellas, "enroll"}}) {
        clsBDD(conexion).Escribe(QString("ALTER TABLE %1 RENAME TO aparte").arg(tabla));
        EXPECT_ANY_THROW(SincronizaHuellas());
        clsBDD(conexion).Escribe(QString("ALTER TABLE aparte RENAME TO %1").arg(tabla));
        EXPECT_EQ(HuellasGuardadas(), QList({3, 4}));
        EXPECT_EQ(Asignadas(), "3,5");
    }
}

TEST_P(Huellas, UnTerminalQueArrancaNoPierdeLaHuellaQueSeEstaGuardando) {
    ASSERT_TRUE(almacen.OpenDB());
    const int anterior = almacen.AddTemplate("vieja");
    const int ana = AltaEmpleado("1", "Ana", "Ruiz", {{"idHuella", anterior}});
    const HuellaLeida leida{almacen.AddTemplate("nueva"), true, "nueva"};

    // Here the new template has no owner yet, and by the second call it may already be gone while
    // ana points at it. leida carries the bytes as well as the number, so ConfirmaHuella can
    // restore both.
    SincronizaHuellas();
    Sql("UPDATE PERSONAL SET idHuella = ? WHERE idPersonal = ?", {leida.numero, ana});
    SincronizaHuellas();
    ConfirmaHuella(ana, leida, anterior);

    EXPECT_EQ(Asignadas(), QString::number(leida.numero));
    EXPECT_EQ(almacen.getTemplates(), (QMap<int, QByteArray>{{leida.numero, "nueva"}}));
}

TEST_P(Huellas, LaHuellaAnteriorSeEliminaCuandoYaNadieLaTiene) {
    Guarda({1, 2, 3});
    Asigna({2, 1});
    // Employee 2 still has 1, so it stays; once that employee moves to 3 nobody has it, and it
    // goes.
    ConfirmaHuella(1, {.numero = 2}, 1);
    EXPECT_EQ(HuellasGuardadas(), QList({1, 2, 3}));
    ConfirmaHuella(2, {.numero = 3}, 1);
    EXPECT_EQ(HuellasGuardadas(), QList({2, 3}));
}

TEST_P(Huellas, SinPlantillaOSinBaseElLectorNoHaceNada) {
    LectorHuellas lector(nullptr);
    int puntaje = 0;
    EXPECT_LT(lector.ExtraePlantilla({}), 0);
    EXPECT_EQ(lector.IdentificaHuella(puntaje), -997);
    EXPECT_EQ(lector.VerificaHuella(1, puntaje), -997);
    EXPECT_EQ(lector.EnrolaHuella(), -1);
    EXPECT_THAT(HuellasGuardadas(), testing::IsEmpty());

    gsConexionHuellas = "DSN=NoExiste";
    EXPECT_EQ(lector.InicializaLector({}), -999);
    EXPECT_FALSE(lector.isInitialized());
}

}  // namespace
