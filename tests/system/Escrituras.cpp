/*
 * Builds a table of the program's writers: each entry has a label, the paths it should leave
 * relative to the program folder, and a closure that makes the program write them. Nothing is
 * written while the table is built. The closures run later and in list order, because the
 * installation provides the employee, the receipts compute the payroll and the closing uses it,
 * passed along through shared pointers.
 */
#include "system/Escrituras.h"

#include <sys/stat.h>

#include <QTest>

#include "controls/Escritorio.h"
#include "core/Arranque.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/Cierre.h"
#include "payroll/Nomina.h"
#include "payroll/frmRecibosPago.h"
#include "personnel/FotoDelEmpleado.h"
#include "personnel/frmCredencial.h"
#include "platform/widgets/Grid.h"
#include "reports/frmRepAsistencias.h"
#include "reports/frmRepVac.h"
#include "support/Datos.h"
#include "support/Formas.h"

ConEscrituras::ConEscrituras() {
    // Only the path is set here, and the folder below the test's own is not created.
    qputenv("RAZOZU_DIR", carpeta_.filePath("programa").toUtf8());
}

std::vector<ConEscrituras::Escritura> ConEscrituras::Escrituras() {
    const PeriodoDePago semana{QDate(2015, 3, 2), QDate(2015, 3, 8), FormaPago::kSemanal};
    const QString clave = semana.ClaveCorte();
    // A key other than that of the week closed above it, so the pending file belongs to a
    // different closing.
    const QString enDuda = "S150309150315";
    // Shared by the writers, which outlive this call.
    const auto ana = std::make_shared<int>();
    // Empty until the receipts' writer fills it. The closing dereferences it, so it cannot run
    // before that one.
    const auto nomina = std::make_shared<std::optional<Nomina>>();
    return {
        {"la instalación",
         {"", "wroot", "wroot/riduzevi", kCarpetaFotos, kCarpetaImagenes, kCarpetaWebcam,
          kCarpetaCredenciales, kCarpetaRecibos, kCarpetaFotos + "/anonimo.jpg", "origenes.ini",
          "riduzevi.db"},
         [ana] {
             // The employee needs the database that this prepares. The id that comes back is kept
             // for the payroll; the photo goes by the number, "7".
             PreparaInstalacion();
             *ana = AltaEmpleado("7", "Ana", "Peña");
         }},
        {"la foto del empleado",
         {kCarpetaFotos + "/7.jpg"},
         [this] {
             FotoDelEmpleado foto;
             // Given before the click, which returns only once the widget has handled it. The
             // picture is one that the installation left.
             guion.Archivo(Ruta(kCarpetaFotos + "/anonimo.jpg"));
             QTest::mouseClick(&foto, Qt::LeftButton);
             foto.Guarda("7");
         }},
        {"la hoja de asistencias",
         {"RepAsist.htm"},
         [] {
             QWidget& hoja = *AbreHija<frmRepAsistencias>();
             Pulsa(hoja, "chkTodos");
             Pulsa(hoja, "cmdBuscar");
         }},
        {"el reporte de permisos", {"RepVac.htm"}, [] { Pulsa(*AbreHija<frmRepVac>(), "cmdBuscar"); }},
        {"las credenciales",
         {kCarpetaCredenciales + "/CRED.HTM"},
         [] {
             QWidget& credenciales = *AbreHija<frmCredencial>();
             Control<platform::Grid>(credenciales, "sprEmp").cells().setAllChecked(true);
             Pulsa(credenciales, "cmdGenerar");
         }},
        // Over a page that an earlier version left readable by all.
        {"los recibos",
         {kCarpetaRecibos + "/REC.htm"},
         [semana, clave, ana, nomina] {
             // The file must exist before its mode can be changed, and chmod, unlike creation, is
             // not subject to the umask.
             EscribeArchivo(kCarpetaRecibos + "/REC.htm", "anterior");
             ::chmod(QFile::encodeName(Ruta(kCarpetaRecibos + "/REC.htm")).constData(), 0644);
             *nomina = CalculaNomina(semana, {*ana});
             // Set before the form is built, as the constructor receives only the payroll.
             // sliced(1) drops the key's first character: S150309150315 would give 150309150315.
             // Building the form is all it takes to write the page.
             gsParametro = semana.Texto() + ',' + clave.sliced(1) + ",1";
             const frmRecibosPago recibos(**nomina);
         }},
        {"el cierre",
         {kCarpetaRecibos + "/R" + clave + ".HTM", kCarpetaRecibos + "/D" + clave + ".csv"},
         [semana, nomina] {
             CierraPeriodo(**nomina, GeneraRecibos(**nomina, {semana.inicio, semana.fin, 1}));
         }},
        {"un cierre en duda",
         {kCarpetaRecibos + '/' + enDuda + ".pendiente"},
         [enDuda] { ArchivoDeCorte(enDuda).Coloca("recibos", "datos"); }},
    };
}
