/*
 * Presses the search button of the attendance and leave reports, then checks both the viewer that
 * opens and the HTML file written. The files are compared with stored pages, and CierraElVisor
 * closes the viewer after each search so that a later check cannot find an old one. The failure
 * test makes the database or the file system refuse and expects an error without a viewer.
 */
#include "controls/frmReporte.h"
#include "reports/ConEmpresa.h"
#include "reports/frmRepAsistencias.h"
#include "reports/frmRepVac.h"

namespace {

using testing::ElementsAre;

class ReportesHTML : public ConEmpresa {
protected:
    // The caption and file of the open viewer, which it closes; empty when there is none.
    static QString CierraElVisor() {
        // Owning the window here deletes it on return, once its caption and file name have been
        // copied into the result.
        const std::unique_ptr<frmReporte> visor(qobject_cast<frmReporte*>(Ventana("frmReporte")));
        return visor ? visor->windowTitle() + ' ' + QFileInfo(visor->webRep()->path()).fileName() : "";
    }
};
EN_AMBOS_MOTORES(ReportesHTML);

TEST_P(ReportesHTML, HojaDeAsistencias) {
    auto& forma = Abre<frmRepAsistencias>();
    Pulsa(forma, "chkTodos");
    Retrata(forma);
    Pulsa(forma, "cmdBuscar");
    EXPECT_EQ(CierraElVisor(), "Reporte de Asistencias y Retardos. RepAsist.htm");
    ComparaConDorado(LeeArchivo("RepAsist.htm"), "reports/golden/RepAsist.htm");
}

TEST_P(ReportesHTML, FiltrarLaListaQuitaLasMarcasYSinMarcasNoHayHoja) {
    frmRepAsistencias forma;
    // Without Abre the form keeps its own dates: the fixture's today, 9 March, and seven days
    // before.
    EXPECT_EQ(Texto(forma, "dteInicio") + Texto(forma, "dteFin"), "02/03/201509/03/2015");
    EXPECT_EQ(Encabezados(forma, "sprEmp"), " |No. Empleado|Nombre|Área|Supervisor");
    Pulsa(forma, "chkTodos");
    Elige(forma, "cboSup", "Díaz, Rosa");
    // The first column is empty: filtering has dropped the tick that chkTodos had set on this
    // employee.
    EXPECT_THAT(Renglones(forma, "sprEmp"), ElementsAre("|A1|Muñoz Ana|NOTARIA|Díaz, Rosa"));

    guion.Caja(QMessageBox::Information, "Atención",
               "Seleccione por lo menos a un empleado para generar su reporte de Asistencias.");
    Pulsa(forma, "cmdBuscar");
    EXPECT_EQ(CierraElVisor(), "");
}

TEST_P(ReportesHTML, ReporteDePermisosConLasFechasEnCualquierOrden) {
    auto& forma = Abre<frmRepVac>(5, 8);
    Pulsa(forma, "cmdBuscar");
    EXPECT_EQ(CierraElVisor(), "Reporte de Vacaciones, Incapacidades y Permisos. RepVac.htm");
    // With nobody ticked this report still writes a page, ending right after the table's headings,
    // where the attendance sheet would refuse.
    EXPECT_TRUE(LeeArchivo("RepVac.htm").endsWith("Observaciones</th>\r\n</tr>\r\n</table>\r\n</body>\r\n"));

    Pulsa(forma, "chkTodos");
    Retrata(forma);
    Pulsa(forma, "cmdBuscar");
    CierraElVisor();
    const QByteArray pagina = LeeArchivo("RepVac.htm");
    ComparaConDorado(pagina, "reports/golden/RepVac.htm");

    Escribe(forma, "dteInicio", Marzo(8));
    Escribe(forma, "dteFin", Marzo(5));
    Pulsa(forma, "cmdBuscar");
    CierraElVisor();
    // Compares from the table onwards, so the rows must match while the text above may show the
    // dates differently.
    EXPECT_TRUE(LeeArchivo("RepVac.htm").endsWith(pagina.mid(pagina.indexOf("<table border='1'"))));
}

TEST_P(ReportesHTML, UnaFallaNoAbreElVisorNiTocaElArchivoAnterior) {
    const auto falla = [&](QWidget& forma) {
        guion.Error("No se logró generar el reporte.");
        Pulsa(forma, "cmdBuscar");
        EXPECT_EQ(CierraElVisor(), "");
    };
    auto& hoja = Abre<frmRepAsistencias>();
    Pulsa(hoja, "chkTodos");
    EscribeArchivo("RepAsist.htm", "anterior");
    Sql("DROP TABLE ANOTACIONES");
    falla(hoja);
    EXPECT_EQ(LeeArchivo("RepAsist.htm"), "anterior");

    // A folder with the report's name stops the file from being written there.
    QDir().mkdir(Ruta("RepVac.htm"));
    falla(Abre<frmRepVac>());
}

}  // namespace
