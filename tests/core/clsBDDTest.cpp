/*
 * Checks clsBDD on both engines, then what holds for the SQLite file alone. The BDD tests go from
 * sentences built as text (Ejecutar, EjecutaQuery, EjecutaSQL), where a failure shows in the
 * result and in Error, to calls with bound values (Inserta, Actualiza, Lee), where it throws.
 * Consulta and Sql work outside the clsBDD under test, so they see only what it has committed. The
 * ArchivoSQLite tests bring in the sqlite3 program, oversized values and a deleted file.
 */
#include <QProcess>

#include "core/Transaccion.h"
#include "platform/database/DatabaseError.h"
#include "support/Datos.h"
#include "support/Instalacion.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BDD = ConAmbosMotores;
EN_AMBOS_MOTORES(BDD);

TEST_P(BDD, ArmaYEjecutaSentencias) {
    clsBDD bdd(gsConexion);
    bdd.PreparaINSERT("FALTOPOR");
    // Everything in this text that looks like a date, a keyword or a parameter is inside quotes
    // and must reach the table untouched.
    bdd.CAMPO("cObs", "O'Brien #1/2/2015# UPDATE like ?", clsBDD::kTexto);
    bdd.CAMPO("dInicio", "3/7/2015", clsBDD::kFecha);
    bdd.CAMPO("rPorcSueldo", TextoAMoneda("15.5"), clsBDD::kNumero);
    EXPECT_EQ(bdd.DameINSERT(),
              "INSERT INTO FALTOPOR(cObs,dInicio,rPorcSueldo) VALUES ('O''Brien #1/2/2015# UPDATE like "
              "?',#3/7/2015#,15.5) ");
    EXPECT_TRUE(bdd.Ejecutar(bdd.DameINSERT())) << bdd.Error();
    EXPECT_TRUE(bdd.Ejecutar("SELECT * INTO COPIA FROM FALTOPOR ")) << bdd.Error();
    EXPECT_THAT(Consulta("SELECT cObs, dInicio, rPorcSueldo FROM COPIA WHERE dInicio = #03/07/2015#"),
                ElementsAre("O'Brien #1/2/2015# UPDATE like ?|2015-03-07|15.5"));

    bdd.PreparaUPDATE("FALTOPOR");
    bdd.CAMPO("cObs", "WHERE", clsBDD::kTexto);
    bdd.CAMPO("idPersonal", 5, clsBDD::kNumero);
    EXPECT_EQ(bdd.DameUPDATE(), "UPDATE FALTOPOR SET cObs = 'WHERE',idPersonal = 5");
    // The word WHERE inside a value does not count, so the UPDATE is refused. Error still tells of
    // that refusal after the DELETE succeeds.
    EXPECT_FALSE(bdd.Ejecutar(bdd.DameUPDATE()));
    EXPECT_TRUE(bdd.Ejecutar("DELETE FROM FALTOPOR WHERE 1=1"));
    EXPECT_EQ(bdd.Error(), "FALTA WHERE");
}

TEST_P(BDD, DistingueSinFilasDeUnFallo) {
    clsBDD bdd(gsConexion);
    // The result is empty in both cases; Error alone tells no rows (VACIO) from a failure (a
    // number and a message).
    EXPECT_THAT(bdd.EjecutaQuery("SELECT * FROM DEPTOS"), IsEmpty());
    EXPECT_EQ(bdd.Error(), "VACIO");
    EXPECT_THAT(bdd.EjecutaQuery("SELECT * FROM NADA"), IsEmpty());
    EXPECT_THAT(bdd.Error().toStdString(), testing::MatchesRegex("-?[0-9]+: .+"));
    EXPECT_FALSE(bdd.EjecutaSQL("SELECT * FROM NADA", 0));
    EXPECT_ANY_THROW(bdd.Lee("SELECT * FROM NADA WHERE a = ?", {1}));
    EXPECT_EQ(bdd.EjecutaQuery("SELECT cClave, cValor FROM CONFIG ORDER BY cClave")[0][1].Texto(), "AVISOS");
}

TEST_P(BDD, UnRecordsetAgregaYCambiaFilas) {
    clsBDD bdd(gsConexion);
    // The first round finds no row and adds it; the second finds it and changes it in place.
    for (const char* valor : {"uno", "dos"}) {
        Recordset filas =
            bdd.EjecutaSQL("SELECT cClave, cValor FROM CONFIG WHERE cClave = 'RET' ", 1).value();
        if (filas.Eof()) {
            filas.AddNew();
            filas.Asigna("cClave", "RET");
        }
        filas.Asigna("cValor", valor);
        filas.Update();
    }
    Recordset filas = bdd.EjecutaSQL("SELECT cValor FROM CONFIG WHERE cClave = 'ret'", 0).value();
    EXPECT_EQ(filas["CVALOR"].Texto(), "dos");
    EXPECT_ANY_THROW(filas.Update());
    filas.MoveNext();
    EXPECT_TRUE(filas.Eof());
}

TEST_P(BDD, ElTextoSeComparaYOrdenaEnEspanol) {
    clsBDD bdd(gsConexion);
    for (const char* nombre : {"Zapata", "PEÑA", "Ñandú", "Álvarez", "nuñez", "Ortiz", "Pena", "Ayala 5%"}) {
        bdd.Inserta("PUESTOS", {{"cPuesto", nombre}});
    }
    // Ñ is a letter of its own between N and O, while an accent on a vowel hardly counts: Álvarez
    // sorts before Ayala. Plain byte order would put both Álvarez and Ñandú after Zapata.
    EXPECT_THAT(Consulta("SELECT cPuesto FROM PUESTOS ORDER BY cPuesto"),
                ElementsAre("Álvarez", "Ayala 5%", "nuñez", "Ñandú", "Ortiz", "Pena", "PEÑA", "Zapata"));
    EXPECT_THAT(Consulta("SELECT cPuesto FROM PUESTOS WHERE cPuesto = ?", {"peña"}), ElementsAre("PEÑA"));
    // PatronContiene has to escape the percent sign, or it would match all eight rows.
    const std::pair<const char*, const char*> busquedas[]{
        {"eñ", "PEÑA"}, {"álv", "Álvarez"}, {"%", "Ayala 5%"}};
    for (const auto& [trozo, nombre] : busquedas) {
        EXPECT_THAT(Consulta("SELECT cPuesto FROM PUESTOS WHERE cPuesto LIKE ?", {PatronContiene(trozo)}),
                    ElementsAre(nombre));
    }
}

TEST_P(BDD, LasLlavesNoSeRepiten) {
    clsBDD bdd(gsConexion);
    bdd.Inserta("USUARIOS", {{"cUsuario", "PEÑA"}});
    bdd.Inserta("USUARIOS", {{"cUsuario", "LUNA"}});
    EXPECT_ANY_THROW(bdd.Inserta("USUARIOS", {{"cUsuario", "peña"}}));
    EXPECT_ANY_THROW(bdd.Actualiza("USUARIOS", {{"cUsuario", "Peña"}}, "cUsuario = ?", {"LUNA"}));
    EXPECT_EQ(bdd.Actualiza("USUARIOS", {{"cUsuario", "Luna"}}, "cUsuario = ?", {"LUNA"}), 1);

    const int primera = bdd.Inserta("DEPTOS", {{"cDepto", "A"}}, "idDepto");
    EXPECT_EQ(bdd.Escribe("DELETE FROM DEPTOS WHERE idDepto = ?", {primera}), 1);
    EXPECT_GT(bdd.Inserta("DEPTOS", {{"cDepto", "B"}}, "idDepto"), primera);
}

TEST_P(BDD, LosValoresVuelvenExactos) {
    clsBDD bdd(gsConexion);
    // Holds a backslash, a quote, the end of a statement, parameter marks of several styles, a
    // Chinese character and a line break; all of it must come back as it went in.
    const QString raro = "\\'); DROP TABLE FALTOPOR; -- $1 :a ? 漢\r\n";
    for (const char* texto : {"0.0001", "-0.07", "1234.5678", "99999999999.9999"}) {
        const Campos campos{{"rPorcSueldo", TextoAMoneda(texto)},
                            {"cObs", raro},
                            {"cTipoFalta", QString()},
                            {"dInicio", Hoy()}};
        const int llave = bdd.Inserta("FALTOPOR", campos, "idFaltoPor");
        const Fila fila = bdd.LeePrimera("SELECT * FROM FALTOPOR WHERE idFaltoPor = ?", {llave}).value();
        EXPECT_EQ(fila["rPorcSueldo"].Importe().Texto(), texto);
        EXPECT_EQ(fila["cObs"].Texto(), raro);
        EXPECT_EQ(fila["dInicio"].Fecha(), Hoy());
        // A null QString is stored as empty text, not as NULL, while a date column left out of the
        // insert reads as an invalid date.
        EXPECT_FALSE(fila["cTipoFalta"].EsNulo());
        EXPECT_FALSE(fila["dFin"].Fecha().isValid());
    }
    EXPECT_ANY_THROW(bdd.Inserta("FALTOPOR", {{"rPorcSueldo", Moneda::Redondea(1e11)}}));

    clsBDD huellas(gsConexionHuellas);
    const QByteArray bytes("\0\xff'\\", 4);
    huellas.Inserta("enroll", {{"template", bytes}});
    EXPECT_EQ(huellas.LeePrimera("SELECT * FROM enroll").value()["template"].Bytes(), bytes);
}

TEST_P(BDD, UnaTransaccionEsTodoONada) {
    clsBDD bdd(gsConexion);
    {
        // Leaving the block without Confirma rolls back A.
        Transaccion olvidada(bdd);
        bdd.Inserta("DEPTOS", {{"cDepto", "A"}});
    }
    Transaccion fallida(bdd);
    bdd.Inserta("DEPTOS", {{"cDepto", "B"}});
    EXPECT_FALSE(bdd.Ejecutar("INSERT INTO NADA VALUES (1)"));
    // The failed INSERT only returned false, yet it spoils the whole transaction. fallida is still
    // in scope afterwards, so its transaction must have ended here for buena to begin on the same
    // bdd.
    EXPECT_ANY_THROW(fallida.Confirma());

    Transaccion buena(bdd, Transaccion::kExclusiva);
    bdd.Inserta("DEPTOS", {{"cDepto", "C"}});
    EXPECT_THAT(Consulta("SELECT cDepto FROM DEPTOS"), IsEmpty());
    buena.Confirma();
    EXPECT_THAT(Consulta("SELECT cDepto FROM DEPTOS"), ElementsAre("C"));

    const Transaccion lectura(bdd, Transaccion::kLectura);
    // Both reads share one view: D, added in between through Sql, does not show.
    EXPECT_EQ(bdd.Lee("SELECT * FROM DEPTOS").size(), 1);
    Sql("INSERT INTO DEPTOS(cDepto) VALUES ('D')");
    EXPECT_EQ(bdd.Lee("SELECT * FROM DEPTOS").size(), 1);
}

using ArchivoSQLite = ConInstalacion;

TEST_F(ArchivoSQLite, LaHerramientaDeSerieLoRevisaLeeYEscribe) {
    AltaEmpleado("ñ1", "Ana", "Peña");
    for (const char* usuario : {"Ñu", "oso", "Águila", "zorro"})
        Sql("INSERT INTO USUARIOS(cUsuario) VALUES (?)", {usuario});
    QProcess sqlite;
    // The stock program knows no collation or function that another program registers, so this
    // would fail if the tables or indexes needed one.
    sqlite.start("sqlite3", {Ruta("riduzevi.db"), "PRAGMA integrity_check", "PRAGMA journal_mode",
                             "INSERT INTO USUARIOS(cUsuario) VALUES ('OTRO')",
                             "SELECT cApellidos, dIngreso FROM PERSONAL WHERE cNombre = 'Ana' ORDER BY 1"});
    ASSERT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(sqlite.readAllStandardError(), "");
    EXPECT_EQ(sqlite.readAllStandardOutput(), "ok\nwal\nPeña|2010-01-01\n");
    EXPECT_THAT(Consulta("SELECT cUsuario FROM USUARIOS WHERE cUsuario = 'otro'"), ElementsAre("OTRO"));
}

TEST_F(ArchivoSQLite, UnaEscrituraEsperaALaDeOtroProceso) {
    QProcess otro;
    otro.start("sqlite3", {Ruta("riduzevi.db"), "BEGIN IMMEDIATE", "INSERT INTO DEPTOS(cDepto) VALUES ('A')",
                           ".shell echo ocupada; sleep 0.5", "COMMIT"});
    // The echo comes after the other process has its write lock, so from here on the file is busy
    // for about half a second.
    ASSERT_TRUE(otro.waitForReadyRead());
    clsBDD bdd(gsConexion);
    Transaccion transaccion(bdd);
    // The count is 1 only if the transaction waited before its first read; an earlier view would
    // have given 0.
    bdd.Inserta("DEPTOS", {{"cDepto", QString::number(bdd.Lee("SELECT * FROM DEPTOS").size())}});
    transaccion.Confirma();
    ASSERT_TRUE(otro.waitForFinished());
    EXPECT_THAT(Consulta("SELECT cDepto FROM DEPTOS ORDER BY idDepto"), ElementsAre("A", "1"));
}

// The engine makes no value longer than the program ever stores, whatever the file asks of it.
TEST_F(ArchivoSQLite, UnValorDeMasDeUnMegaNoSeGuarda) {
    // The engine is handed text as UTF-16, two bytes a letter.
    Sql("INSERT INTO ANOTACIONES(cNota) VALUES (?)", {QString(500'000, u'ñ')});
    EXPECT_THAT(Consulta("SELECT length(cNota) FROM ANOTACIONES"), ElementsAre("500000"));
    // In UTF-8 these letters would take 600,000 bytes, but as handed over they are 1,200,000. The
    // 500,000 above come to 1,000,000 and pass.
    EXPECT_THAT([] { Sql("INSERT INTO ANOTACIONES(cNota) VALUES (?)", {QString(600'000, 'x')}); },
                ThrowsMessage<platform::DatabaseError>(
                    testing::HasSubstr("Un valor pasa de 1 MB, lo más que guarda la base de datos.")));
    EXPECT_THAT([] { Consulta("SELECT length(zeroblob(2000000))"); },
                ThrowsMessage<platform::DatabaseError>(testing::HasSubstr("Un valor pasa de 1 MB")));
}

TEST_F(ArchivoSQLite, NoEscribeEnUnArchivoBorrado) {
    // A connection that creates missing files would leave a new, empty database here and hide the
    // error.
    QFile::remove(Ruta("riduzevi.db"));
    EXPECT_ANY_THROW(Sql("INSERT INTO DEPTOS(cDepto) VALUES ('A')"));
    EXPECT_FALSE(QFile::exists(Ruta("riduzevi.db")));
}

}  // namespace
