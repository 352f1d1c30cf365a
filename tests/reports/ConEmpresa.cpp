/*
 * Fills the database with the small company that the report tests share, and drives their windows.
 * SetUp fixes the clock and the session's globals before inserting rows; the tests then open a
 * window over them and use Exporta or DobleClic on it. The order of the inserts matters, because
 * tests refer to rows by the number they receive.
 */
#include "reports/ConEmpresa.h"

#include <QTest>

void ConEmpresa::SetUp() {
    ConAmbosMotores::SetUp();
    // A skip in the base SetUp only leaves that function, so it has to be checked again here.
    if (IsSkipped()) return;
    FijaReloj(QDateTime(Marzo(9), QTime(13, 5)));
    gsEmpresa = "Pan & Café <Sur>";
    gsUsuario = "ADMIN";
    gsDepto = "Área";
    giPerfil = kPerfilAdministrador;

    Sql("INSERT INTO DEPTOS(cDepto) VALUES ('NOTARIA')");
    Sql("INSERT INTO SUPERVISORES(cSupervisor) VALUES ('Díaz, Rosa')");
    Sql("INSERT INTO SUELDOS(cCveSueldo, iMinRet, iMinFalta) VALUES ('SEM', 15, 45)");
    idAna = AltaEmpleado("A1", "Ana ", "Muñoz", {{"idSupervisor", 1}, {"cCveSueldo", "SEM"}});
    idLuis = AltaEmpleado("B'#2", "Luis Ł", "O'Neil",
                          {{"idDepto", 0}, {"idHorario", AltaHorario("Nocturno", kTurnoDeNoche)}});

    // These become idRegistro 1 to 7 in this order: 17:30 is 1, 08:20 is 2 and 06:05 is 6. They
    // are out of time order on purpose of the listings, which show 08:20 first.
    Sql("INSERT INTO REGISTRO(cNumEmp, dReg, iHora, cTipoReg, cNombre) VALUES "
        "('A1', '2015-03-05', 1730, 'S', 'Ana Muñoz'), ('A1', '2015-03-05', 820, 'E', 'Ana Muñoz'), "
        "('a1', '2015-03-05', 1400, 'SC', 'Ana Muñoz'), ('A1', '2015-03-05', 1550, 'EC', 'Ana Muñoz'), "
        "('B''#2', '2015-03-06', 2250, '?', 'Luis \"Güero\"'), ('B''#2', '2015-03-07', 605, 'D', 'Luis'), "
        "('nadie', '2015-03-05', 800, 'E', 'Nadie')");
    Sql("INSERT INTO ANOTACIONES(dFecha, cNumEmp, cNota) VALUES ('2015-03-07', 'a1', ?), "
        "('2015-03-06', 'A1', 'Avisó, <tarde>'), ('2015-03-08', 'A1', 'Fuera del rango')",
        {"Dos\r\nlíneas"});
    Sql("INSERT INTO FALTOPOR(idPersonal, cTipoFalta, rPorcSueldo, dInicio, dFin, cObs) VALUES "
        "(?, 'X', 0, '2015-03-08', '2015-03-09', NULL), (?, 'V', 100, '2015-03-01', '2015-03-05', 'Sol & "
        "mar'), "
        "(?, 'P', 50, '2015-03-01', '2015-03-04', 'Ya pasó')",
        {idLuis, idLuis, idAna});
}

QByteArray ConEmpresa::Exporta(QWidget& forma) {
    // The answers are queued first, because the dialogs appear while the button press is still
    // running.
    guion.Archivo(Ruta("datos.csv")).Atencion("Los datos se han guardado en el archivo.");
    Pulsa(forma, "cmdExportar");
    return LeeArchivo("datos.csv");
}

void ConEmpresa::DobleClic(QWidget& forma, int renglon, int columna) {
    auto& rejilla = Control<QTableView>(forma, "grdDatos");
    const QModelIndex celda = rejilla.model()->index(renglon, columna);
    // A cell scrolled out of view has its rectangle outside the viewport, and the clicks would
    // miss it.
    rejilla.scrollTo(celda);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
}
