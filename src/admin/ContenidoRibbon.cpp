/*
 * Describes the main window's ribbon as nested tables of tabs, categories and buttons, and reads
 * them in two ways. LlenaRibbon walks the tables and passes each level to the ribbon, resolving
 * icon names to positions in the image list. ComandoDelBoton searches the same tables to turn a
 * button's id into a command name. Both call Pestanas, which builds the tables anew each time, so
 * what is shown and what is run come from one source.
 */
#include "admin/ContenidoRibbon.h"

namespace {

struct Boton {
    QString id;
    QString leyenda;
    // A name from kImageList1, not a file path.
    QString icono;
    QString comando;
    // When this is left empty, AddButton uses the caption as the tool tip.
    QString ayuda;
};

struct Categoria {
    QString id;
    QString leyenda;
    std::vector<Boton> botones;
};

struct Pestana {
    QString id;
    QString leyenda;
    std::vector<Categoria> categorias;
};

// A button's picture number is its icon's place in this list plus 1, and each name must match an
// svg file under :/iconos. The order is free, since the numbers are worked out again on each fill.
const QStringList kImageList1{
    "horarios",     "puestos",           "departamentos", "supervisores",     "personal",
    "categorias",   "descuentos",        "usuarios",      "mensajes",         "anuncios",
    "avisos",       "avisos_personales", "noticias",      "hoja_asistencias", "retardos",
    "vacaciones",   "periodos",          "registros",     "anotaciones",      "sueldos",
    "credenciales", "configuracion",     "terminal",      "salida",           "acerca_de"};

std::vector<Pestana> Pestanas() {
    const Categoria edicion{"EDICION",
                            "Edición, Mensajes y Avisos",
                            {{"MENSAJES", "Mensajes", "mensajes", "mnuMensajes"},
                             {"ANUNCIOS", "Anuncios", "anuncios", "mnuAnuncios"},
                             {"NOTICIAS", "Noticias", "noticias", "mnuNoticias"},
                             {"AVISOSGEN", "Avisos\\nGenerales", "avisos", "mnuAvisosGlobales"},
                             {"AVISOSPER", "Avisos\\nPersonales", "avisos_personales", "mnuAvisosPers"}}};
    const Categoria sistema{
        "SISTEMA", "Sistema", {{"CONFIGURAR", "Configuración", "configuracion", "mnuConfig"}}};
    const Categoria definir{"VARIOS",
                            "Definir",
                            {{"HORARIOS", "Horarios", "horarios", "mnuHorarios"},
                             {"USUARIOS", "Usuarios", "usuarios", "mnuUsuarios"}}};
    const Categoria catalogos{"CATALOGOS",
                              "Catálogos",
                              {{"PUESTOS", "Puestos", "puestos", "mnuPuestos"},
                               {"DEPTOS", "Departamentos", "departamentos", "mnuDeptos"},
                               {"SUPERVISORES", "Supervisores", "supervisores", "mnuSupervisores"},
                               {"PERSONAL", "Personal", "personal", "mnuPersonal"}}};
    const Categoria sueldos{"SUELDOS",
                            "Sueldos",
                            {{"CATEGORIAS", "Categorías", "categorias", "mnuCategorias"},
                             {"BONOS", "Descuentos", "descuentos", "mnuAbonoDesc"}}};
    const Categoria reportes{
        "REP",
        "Reportes",
        {{"REPASISTENCIAS", "Hoja de\\nAsistencias", "hoja_asistencias", "mnuRepPersonal"},
         {"REPPERSONAL", "Asistencias\\ny Retardos", "retardos", "mnuRetardos"},
         {"REPVACACIONES", "Vacaciones", "vacaciones", "mnuRepVacIncPerm", "Vacaciones y Permisos"},
         {"REPPAGOS", "Periodos", "periodos", "mnuConsPeriodos", "Periodos Pagados"}}};
    const Categoria varias{
        "ACCION",
        "Varias",
        {{"REGENTRADAS", "Registros", "registros", "mnuRegistro", "Registro de entradas del día"},
         {"ANOTACIONES", "Anotaciones", "anotaciones", "mnuAnotaciones"},
         {"SUELDOS", "Calculo de Sueldos", "sueldos", "mnuRepSueldos"},
         {"CREDENCIALES", "Credenciales", "credenciales", "mnuCredenciales"}}};

    std::vector<Pestana> pestanas{{"PRINCIPAL", "Principal", {edicion, sistema}},
                                  {"CAT", "Catálogos", {definir, catalogos, sueldos}},
                                  {"REPORTES", "Reportes", {reportes}},
                                  {"ACCIONES", "Acciones", {varias}}};

    // Every tab ends the same way, with ids of its own.
    for (int numero = 1; Pestana & pestana : pestanas) {
        const QString n = QString::number(numero);
        // n is taken before the increment, so the first tab gets TCHE1 and SALIR1 but a plain
        // PRUEBA, and the second gets TCHE2, SALIR2 and PRUEBA2.
        const QString prueba = numero++ == 1 ? "PRUEBA" : "PRUEBA" + n;
        pestana.categorias.push_back(
            {"TCHE" + n, "Riduzevi", {{prueba, "Prueba Riduzevi", "terminal", "mnuPrueba"}}});
        pestana.categorias.push_back({"SALIR" + n,
                                      "Salir",
                                      {{"ACERCADE" + n, "Acerca de", "acerca_de", kAbreAcercaDe},
                                       {"SALIDA" + n, "Salida", "salida", "mnuFin"}}});
    }
    // With the shared endings this makes 4 tabs, 15 categories and 34 buttons, under the ribbon's
    // limits of 31, 31 and 91.
    return pestanas;
}

}  // namespace

// Adds to what the ribbon already holds and does not call Refresh. The caller has to start from an
// empty ribbon to avoid duplicates, and to refresh it afterwards.
void LlenaRibbon(Ribbon& ribbon) {
    QList<QIcon> iconos;
    for (const QString& nombre : kImageList1) iconos << QIcon(":/iconos/" + nombre + ".svg");
    // Must come before the first AddButton, which checks its picture number against this list.
    ribbon.ImageList(iconos);

    for (const Pestana& pestana : Pestanas()) {
        ribbon.AddTab(pestana.id, pestana.leyenda);
        for (const Categoria& categoria : pestana.categorias) {
            ribbon.AddCat(categoria.id, pestana.id, categoria.leyenda, false);
            for (const Boton& boton : categoria.botones) {
                // "mensajes" stands at index 8 and gives 9. A name that is not listed gives -1 + 1
                // = 0, which AddButton refuses with a Fallo.
                const int imagen = static_cast<int>(kImageList1.indexOf(boton.icono)) + 1;
                ribbon.AddButton(boton.id, categoria.id, boton.leyenda, imagen, false, boton.ayuda);
            }
        }
    }
}

QString ComandoDelBoton(const QString& id) {
    for (const Pestana& pestana : Pestanas()) {
        for (const Categoria& categoria : pestana.categorias) {
            // Button ids alone are compared, so the category SUELDOS does not clash with the
            // button SUELDOS. The first match wins, which is why button ids must differ across
            // tabs.
            const auto boton = std::ranges::find(categoria.botones, id, &Boton::id);
            if (boton != categoria.botones.end()) return boton->comando;
        }
    }
    return {};
}
