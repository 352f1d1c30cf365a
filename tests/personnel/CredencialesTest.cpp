/*
 * Checks how employee cards are made from a template, first by calling LeeFormato and
 * LlenaCredenciales directly and then through the window. A template is three files: a page whose
 * first lines give its name and the number of cards, and the front and back of a card. Their
 * bracketed marks are replaced by constants and by employee data, and the window writes the result
 * to kSalida. The Formato tests need just the installed files, while the Credenciales tests run on
 * the database as well.
 */
#include <QTest>
#include <QUrl>

#include "controls/Escritorio.h"
#include "personnel/frmCredencial.h"
#include "platform/files/Windows1252.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;

namespace {

const QString kSalida = "Credenciales/CRED.HTM";

void EscribeFormato(const QByteArray& pagina, const QByteArray& anverso, const QByteArray& reverso) {
    // The name is in Windows-1252, where F1 is ñ. The three files differ in the case of their
    // names and must still be taken as one template.
    EscribeArchivo("Credenciales/a.qtl", "Peque\xF1o\r\n" + pagina);
    EscribeArchivo("Credenciales/A.anv", anverso);
    EscribeArchivo("Credenciales/a.REV", reverso);
}

class Formato : public ConInstalacion {};

// Three employees at two a page make two pages, and the last place is left blank. Constants go in
// before employee data: CURP takes the constant's value, and the [NOMBRE] inside SALUDO is filled
// afterwards. A mark that comes from an employee's own data stays as text. Marks are case
// sensitive, and a constant with a blank value leaves its mark in place.
TEST_F(Formato, LlenaLasPaginasYDejaEnBlancoLoQueSobra) {
    EscribeFormato(
        "2 por hoja\n<HTML>\n<BODY>\n[ANVERSO1]/[REVERSO1];[ANVERSO2]/[REVERSO2]\n</BODY>\n</HTML>\n",
        "[SALUDO]\r\n[RFC]", "[CURP][saludo][VACIA]");
    const PaginaHTML pagina = LlenaCredenciales(
        LeeFormato("a.qtl"), {{" SALUDO ", " <b>[NOMBRE]</b> "}, {"VACIA", " "}, {"CURP", "fija"}},
        {{{"NOMBRE", "Ñu <i>&"}, {"RFC", ""}, {"CURP", "propia"}},
         {{"NOMBRE", "[RFC][REVERSO2]"}, {"RFC", "x"}},
         {{"NOMBRE", "Łucja"}, {"RFC", "'"}}});
    // Employee data is escaped while the constant's <b> remains markup. Ñ is written as one
    // Windows-1252 byte; Ł has no place in that code page and becomes a numeric reference.
    EXPECT_EQ(
        pagina.Bytes(),
        "<HTML>\r\n<BODY>\r\n"
        "<b>\xD1u &lt;i&gt;&amp;</b>/fija[saludo][VACIA];<b>[RFC][REVERSO2]</b>x/fija[saludo][VACIA]\r\n"
        "\r\n<H1 class=SaltoDePagina> </H1>\r\n"
        "<b>&#321;ucja</b>&#39;/fija[saludo][VACIA];/\r\n"
        "</BODY>\r\n</HTML>\r\n\r\n");
}

// In alt=it's the apostrophe belongs to an unquoted value; taking it for an opening quote would
// hide the src that follows.
TEST_F(Formato, ElNumeroSoloLlevaALaFotoDeEseNumero) {
    // An address in an attribute, quoted or not, in a style attribute beside other declarations and in a
    // style sheet; and the number as text, also in an attribute that holds no address.
    EscribeFormato("1\n<BODY>\n[ANVERSO1]\n</BODY>\n",
                   "<IMG alt=it's src=\"../wroot/riduzevi/fotos/[NUMEMP].jpg\">"
                   "|<DIV style=\"width:3cm;background:url(../wroot/riduzevi/fotos/[NUMEMP].jpg)\">"
                   "|<STYLE>.f{background:url('../wroot/riduzevi/fotos/[NUMEMP].jpg')}</STYLE>"
                   "|<P title=\"Num. [NUMEMP]\">|[NUMEMP]|",
                   "");
    // The photo that the card's addresses lead to, empty for none.
    const std::pair<QString, QString> casos[]{
        {"104", "104.jpg"},      {"A#1", "A#1.jpg"}, {"ñ 7", "ñ 7.jpg"}, {"?x%41", "?x%41.jpg"},
        {"../../../../x/e", ""}, {"..", ""},         {"a\\b", ""},       {"C:x", ""},
    };
    // Relative addresses are resolved from the page that holds them, so ../wroot leads from the
    // Credenciales folder up to the program's folder.
    const QUrl salida = QUrl::fromLocalFile(Ruta(kSalida));
    // In "A#1" an unescaped # would start a fragment, and in "?x%41" the %41 would be read as A.
    // Numbers that hold a separator or a drive, or are just dots, must leave the address empty.
    for (const auto& [numero, foto] : casos) {
        const QString pagina = platform::fromUtf8OrWindows1252(
            LlenaCredenciales(LeeFormato("a.qtl"), {}, {{{"NUMEMP", numero}}}).Bytes());
        const QString esperada =
            foto.isEmpty() ? QString() : CarpetaPrograma() + "/wroot/riduzevi/fotos/" + foto;
        for (const QString& direccion : {pagina.section("src=\"", 1).section('"', 0, 0),
                                         pagina.section("width:3cm;background:url(", 1).section(')', 0, 0),
                                         pagina.section(".f{background:url(", 1).section(')', 0, 0)}) {
            // The style sheet's address is the one in single quotes, which are not part of it.
            const QString sinComillas = QString(direccion).remove('\'');
            EXPECT_EQ(sinComillas.isEmpty() ? QString() : salida.resolved(QUrl(sinComillas)).toLocalFile(),
                      esperada)
                << numero << ' ' << direccion;
        }
        // Where it is read, the number is shown as it is.
        EXPECT_EQ(pagina.section("title=\"", 1).section('"', 0, 0), "Num. " + numero);
        // The bars split the card into pieces, and the number as plain text is the fifth, index 4.
        EXPECT_EQ(pagina.section('|', 4, 4), numero);
    }
}

// On a file system that tells case apart, an address must be spelt as the file is. Local addresses
// are corrected folder by folder and keep a query such as ?v=2; a web address, a fragment and
// plain text stay as written.
TEST_F(Formato, LasDireccionesNombranLosArchivosComoEstanEnElDisco) {
    EscribeArchivo("wroot/riduzevi/fotos/104.jpg", "foto");
    EscribeFormato(
        "1\n<HEAD><STYLE>P{background:url( 'Logotipo.GIF' )}</STYLE>\n<BODY background=logotipo.gif>\n"
        "[ANVERSO1]\n</BODY>\n",
        "<IMG src=\"../WROOT/Riduzevi/FOTOS/[NUMEMP].JPG\"><IMG src='logotipo.gif?v=2'>"
        "<A href=\"http://LOGOTIPO.gif\"><A href=#logotipo.gif>../fotos/[NUMEMP].JPG",
        "");
    // A photo that is not there yet keeps the name that the template gives it.
    const std::pair<QString, QString> casos[]{{"104", "104.jpg"}, {"105", "105.JPG"}};
    // For 105 there is no photo, so its folders are corrected but the name keeps the template's
    // JPG.
    for (const auto& [numero, foto] : casos) {
        EXPECT_EQ(LlenaCredenciales(LeeFormato("a.qtl"), {}, {{{"NUMEMP", numero}}}).Bytes(),
                  QString("<HEAD><STYLE>P{background:url( 'LOGOTIPO.gif' )}</STYLE>\r\n"
                          "<BODY background=LOGOTIPO.gif>\r\n"
                          "<IMG src=\"../wroot/riduzevi/fotos/%1\"><IMG src='LOGOTIPO.gif?v=2'>"
                          "<A href=\"http://LOGOTIPO.gif\"><A href=#logotipo.gif>../fotos/%2.JPG\r\n"
                          "</BODY>\r\n\r\n")
                      .arg(foto, numero)
                      .toLatin1())
            << numero;
    }
}

class Credenciales : public ConAmbosMotores {
protected:
    static QWidget& Forma() { return *AbreHija<frmCredencial>(); }
    static platform::GridModel& Empleados() { return Control<platform::Grid>(Forma(), "sprEmp").cells(); }

    // Leaves the cell open, as someone who goes straight for the close box does.
    static void TecleaConstante(int renglon, int columna, const QString& texto) {
        auto& rejilla = Control<QTableWidget>(Forma(), "sprCte");
        rejilla.setCurrentCell(renglon, columna);
        rejilla.edit(rejilla.currentIndex());
        // Enter is never pressed, so the text is still in the cell's editor and not yet in the
        // table.
        QTest::keyClicks(rejilla.indexWidget(rejilla.currentIndex()), texto);
    }

    Guion guion;
};
EN_AMBOS_MOTORES(Credenciales);

TEST_P(Credenciales, ElFormatoInstaladoFuncionaSinPreparativos) {
    AltaEmpleado("104", "María José", "Muñoz Ibáñez", {{"cSangre", "RH O+"}});
    Empleados().setAllChecked(true);
    EXPECT_FALSE(Control<QLabel>(Forma(), "picCred").pixmap().isNull());
    Retrata(Forma());
    Pulsa(Forma(), "cmdGenerar");
    ASSERT_TRUE(Ventana("frmReporte"));
    EXPECT_EQ(Ventana("frmReporte")->windowTitle(), "Impresión de Credenciales.");
    EXPECT_TRUE(LeeArchivo(kSalida).contains("fotos/104.jpg"));
    // No bracket may remain: the installed template has to find a value for each of its marks.
    EXPECT_FALSE(LeeArchivo(kSalida).contains('['));
}

TEST_P(Credenciales, CadaUnaEsDelEmpleadoDeSuRenglon) {
    EscribeFormato("9\n<BODY>\n[ANVERSO1][ANVERSO2]\n</BODY>", "([NOMBRE],[PUESTO],[HORARIO],[INGRESO])", "");
    AltaEmpleado("1", "Luis", "Soto");
    AltaEmpleado("1", "Eva", "Tapia");
    // A position that does not exist and a null hiring date must come out as empty text.
    AltaEmpleado("1", "Ana", "Ruiz", {{"idPuesto", 99}, {"dIngreso", Valor()}});
    EXPECT_EQ(Texto(Forma(), "cboCred"), "Pequeño");
    // All three share the number 1, so a card can be matched to its employee by row alone. Sorted
    // by surname the rows are Ana, Luis and Eva; ticking 0 and 2 leaves Luis out.
    Empleados().setChecked(0, true);
    Empleados().setChecked(2, true);
    Pulsa(Forma(), "cmdGenerar");
    EXPECT_EQ(LeeArchivo(kSalida).split('\n').value(1), "(Ana,,Diurno,)(Eva,Operador,Diurno,01/01/2010)\r");
}

TEST_P(Credenciales, UnFormatoRotoNoDejaNadaAMedias) {
    AltaEmpleado("1", "Luis", "Soto");
    AltaEmpleado("2", "Eva", "Tapia");
    EscribeArchivo(kSalida, "anterior");
    EscribeArchivo("Credenciales/a.GIF", "rota");
    EscribeFormato({}, {}, {});
    Empleados().setAllChecked(true);
    const auto falla = [&] {
        guion.Error("No se lograron generar las credenciales.");
        Pulsa(Forma(), "cmdGenerar");
    };
    // Two employees are ticked. The pages have, in turn, no content, a count of zero, one mark for
    // two cards, and a body tag in lower case. The window is already open, so the files must be
    // read again at each press.
    for (const char* pagina :
         {"", "0\n<BODY>\n[ANVERSO1]", "2\n<BODY>\n[ANVERSO1]", "1\n<body>\n[ANVERSO1]"}) {
        EscribeFormato(pagina, "a", "r");
        falla();
    }
    EscribeFormato("1\n<BODY>\n[ANVERSO1]", "a", "r");
    // The page now has its count, tag and mark; what makes it fail is the absent back of the card.
    QFile::remove(Ruta("Credenciales/a.REV"));
    falla();
    // The earlier output must survive the failures, so it cannot be emptied before the new page is
    // complete.
    EXPECT_EQ(LeeArchivo(kSalida), "anterior");
    EXPECT_FALSE(Ventana("frmReporte"));
}

TEST_P(Credenciales, LasConstantesSeGuardanAlCerrarOTodasONinguna) {
    for (int i = 0; i < 51; ++i) Sql("INSERT INTO CREDENCIAL VALUES (?, 'v')", {QString::number(i)});
    EXPECT_EQ(Renglones(Forma(), "sprCte").size(), 60);
    // Blanking the name drops constant 0 and the last row adds LEMA, so 51 rows remain 51. Names
    // are trimmed, values keep their spaces. The last cell is still being edited when the window
    // closes.
    TecleaConstante(0, 0, " ");
    TecleaConstante(59, 0, " LEMA ");
    TecleaConstante(59, 1, " O'Clock ");
    EXPECT_TRUE(Forma().close());
    const QStringList guardadas = Consulta("SELECT * FROM CREDENCIAL");
    EXPECT_EQ(guardadas.size(), 51);
    EXPECT_TRUE(guardadas.contains("LEMA| O'Clock "));

    RechazaEscrituras("CREDENCIAL");
    TecleaConstante(0, 1, "otro");
    // The edit is made once. Answering No must keep both the window and the edit, so that the
    // second attempt to close fails to save again; Yes closes and gives the edit up.
    for (const auto respuesta : {QMessageBox::No, QMessageBox::Yes}) {
        guion.Error("No se lograron guardar las constantes.")
            .Pregunta("Atención", "¿Desea cerrar*", respuesta);
        EXPECT_EQ(Forma().close(), respuesta == QMessageBox::Yes);
    }
    EXPECT_EQ(Consulta("SELECT * FROM CREDENCIAL"), guardadas);

    // The constants can no longer be read, so the window must not open: an empty grid saved on
    // closing would wipe them.
    Sql("ALTER TABLE CREDENCIAL RENAME COLUMN cValor TO cOtro");
    guion.Error(kFalloAlLeer);
    EXPECT_FALSE(AbreHija<frmCredencial>());
    EXPECT_EQ(Consulta("SELECT * FROM CREDENCIAL"), guardadas);
}

}  // namespace
