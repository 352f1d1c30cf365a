#include <sys/stat.h>

#include <QDirIterator>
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
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

// The program folder does not exist yet: the program makes it.
class Privacidad : public ConCarpeta {
protected:
    Privacidad() { qputenv("RAZOZU_DIR", carpeta_.filePath("programa").toUtf8()); }

    Guion guion;
};

// What one of the program's writers leaves in its folder.
struct Escritura {
    std::string que;
    QStringList deja;
    std::function<void()> escribe;
};

void EsDelDueno(const QString& ruta, const std::string& deQuien) {
    EXPECT_EQ(Modo(ruta), QFileInfo(ruta).isDir() ? "700" : "600") << deQuien << ": " << ruta.toStdString();
}

TEST_F(Privacidad, LoQueElProgramaEscribeEnSuCarpetaEsSoloDeSuDueno) {
    const PeriodoDePago semana{QDate(2015, 3, 2), QDate(2015, 3, 8), FormaPago::kSemanal};
    const QString clave = semana.ClaveCorte();
    const QString enDuda = "S150309150315";
    int ana = 0;
    std::optional<Nomina> nomina;
    const Escritura escrituras[]{
        {"la instalación",
         {"", "wroot", "wroot/riduzevi", kCarpetaFotos, kCarpetaImagenes, kCarpetaWebcam,
          kCarpetaCredenciales, kCarpetaRecibos, kCarpetaFotos + "/anonimo.jpg", "origenes.ini",
          "riduzevi.db"},
         [&] {
             PreparaInstalacion();
             ana = AltaEmpleado("7", "Ana", "Peña");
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
        {"la foto del empleado",
         {kCarpetaFotos + "/7.jpg"},
         [this] {
             FotoDelEmpleado foto;
             guion.Archivo(Ruta(kCarpetaFotos + "/anonimo.jpg"));
             QTest::mouseClick(&foto, Qt::LeftButton);
             foto.Guarda("7");
         }},
        // Over a page that an earlier version left readable by all.
        {"los recibos",
         {kCarpetaRecibos + "/REC.htm"},
         [&] {
             EscribeArchivo(kCarpetaRecibos + "/REC.htm", "anterior");
             ::chmod(QFile::encodeName(Ruta(kCarpetaRecibos + "/REC.htm")).constData(), 0644);
             nomina = CalculaNomina(semana, {ana});
             gsParametro = semana.Texto() + ',' + clave.sliced(1) + ",1";
             const frmRecibosPago recibos(*nomina);
         }},
        {"el cierre",
         {kCarpetaRecibos + "/R" + clave + ".HTM", kCarpetaRecibos + "/D" + clave + ".csv"},
         [&] {
             CierraPeriodo(*nomina, GeneraRecibos(*nomina, {semana.inicio, semana.fin, 1}));
         }},
        {"un cierre en duda",
         {kCarpetaRecibos + '/' + enDuda + ".pendiente"},
         [&] { ArchivoDeCorte(enDuda).Coloca("recibos", "datos"); }},
    };
    for (const auto& [que, deja, escribe] : escrituras) {
        escribe();
        for (const QString& relativa : deja) EsDelDueno(Ruta(relativa), que);
    }
    for (QDirIterator todo(CarpetaPrograma(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         todo.hasNext();) {
        EsDelDueno(todo.next(), "y lo demás que dejaron");
    }
}

}  // namespace
