/*
 * Builds the table that ties each command name of the main window to a caption, an access level
 * and the function that runs it. The mnu names are the keys: ComandoDelBoton in
 * ContenidoRibbon.cpp returns such a name for a ribbon button, so a name changed here must change
 * there too. The access level is plain data at this point, and nothing in this function tests it.
 * The list is built anew on each call and handed over by value.
 */
#include "admin/Comandos.h"

#include "admin/frmAVI.h"
#include "admin/frmAcercaDe.h"
#include "admin/frmConfig.h"
#include "admin/frmUsuarios.h"
#include "controls/Escritorio.h"
#include "messages/frmAnotaciones.h"
#include "messages/frmAnuncios.h"
#include "messages/frmAvisos.h"
#include "messages/frmAvisosPer.h"
#include "messages/frmMensajes.h"
#include "messages/frmNoticias.h"
#include "payroll/frmDescuentos.h"
#include "payroll/frmRepPagos.h"
#include "payroll/frmRepSueldos.h"
#include "personnel/frmCategorias.h"
#include "personnel/frmCredencial.h"
#include "personnel/frmDep.h"
#include "personnel/frmHorarios.h"
#include "personnel/frmPersonal.h"
#include "personnel/frmPuestos.h"
#include "personnel/frmSupervisor.h"
#include "reports/frmRepAsistencias.h"
#include "reports/frmRepRegistro.h"
#include "reports/frmRepRetardos.h"
#include "reports/frmRepVac.h"
#include "terminal/frmRiduzevi.h"

// The entries for help, the about box and closing keep the pointer to principal, so the window has
// to outlive the list and any copies of its functions. mnuAyuda and mnuAcercaDe have no ribbon
// button: the ribbon's about buttons carry kAbreAcercaDe, a name that is not in this table.
std::vector<Comando> Comandos(QWidget* principal) {
    using enum Comando::Acceso;
    // The forms need no capture, since AbreHija takes its form as a template argument. mnuFin goes
    // through QWidget::close, so the window's closeEvent can still refuse.
    return {
        {"mnuHorarios", "&Horarios", kAdministrador, AbreHija<frmHorarios>},
        {"mnuPuestos", "&Puestos", kAdministrador, AbreHija<frmPuestos>},
        {"mnuDeptos", "&Departamentos", kAdministrador, AbreHija<frmDep>},
        {"mnuSupervisores", "&Supervisores", kAdministrador, AbreHija<frmSupervisor>},
        {"mnuPersonal", "P&ersonal", kAdministrador, AbreHija<frmPersonal>},
        {"mnuCategorias", "&Categorías de sueldos", kAdministrador, AbreHija<frmCategorias>},
        {"mnuCredenciales", "&Impresión de Credenciales", kTodos, AbreHija<frmCredencial>},

        {"mnuMensajes", "&Mensajes", kTodos, AbreHija<frmMensajes>},
        {"mnuAnuncios", "&Anuncios", kTodos, AbreHija<frmAnuncios>},
        {"mnuAvisosGlobales", "Avisos &generales", kTodos, AbreHija<frmAvisos>},
        {"mnuAvisosPers", "Avisos &personales", kTodos, AbreHija<frmAvisosPer>},
        {"mnuNoticias", "&Noticias", kTodos, AbreHija<frmNoticias>},
        {"mnuAnotaciones", "&Anotaciones", kTodos, AbreHija<frmAnotaciones>},

        {"mnuRetardos", "Asistencias y Retardos.", kTodos, AbreHija<frmRepRetardos>},
        {"mnuRepPersonal", "Reporte Personal de Asistencias y Retardos", kTodos, AbreHija<frmRepAsistencias>},
        {"mnuRepVacIncPerm", "&Vacaciones, Incapacidades y Permisos", kTodos, AbreHija<frmRepVac>},
        {"mnuRegistro", "Registro de entradas del dia", kAdministrador, AbreHija<frmRepRegistro>},

        {"mnuAbonoDesc", "Bonos y Descuentos", kAdministrador, AbreHija<frmDescuentos>},

        {"mnuRepSueldos", "Cálculo de sueldos a pagar.", kAdministrador, AbreHija<frmRepSueldos>},
        {"mnuConsPeriodos", "&Consulta de periodos pagados.", kTodos, AbreHija<frmRepPagos>},

        {"mnuPrueba", "&Prueba", kTodos, AbreTerminal},

        {"mnuUsuarios", "&Usuarios", kAdministrador, AbreHija<frmUsuarios>},
        {"mnuConfig", "&Configuración", kAdministrador, AbreHija<frmConfig>},
        {"mnuAyuda", "A&yuda", kTodos, [principal] { AbreAyuda(principal); }},
        {"mnuAcercaDe", "&Acerca de...", kTodos, [principal] { AcercaDelProducto(principal); }},
        {"mnuFin", "&Fin del sistema", kTodos, [principal] { principal->close(); }},
    };
}
