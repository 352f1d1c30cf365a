#include "core/Esquema.h"

#include "core/Globales.h"
#include "core/clsBDD.h"
#include "platform/database/ConnectionPool.h"

namespace {

using platform::Table;
using enum Table::Type;

// There are no foreign keys: deleting a row leaves those that point to it. Only keys are mandatory.
// Times are HHMM, weekdays run from 1 (Monday) to 7, flags are 0 or 1 and colours are 0x00BBGGRR.
// clang-format off
const std::vector<Table> kTablas{
    // cNumEmp, which need not be unique, ties registrations, personal notices and notes to an employee.
    // cPassword is the badge code; idHuella is enroll.ID or 0; dUltPago is the last day already paid.
    {"PERSONAL",
     {{"idPersonal", Counter}, {"cNombre", Text}, {"cApellidos", Text}, {"dIngreso", Date},
      {"idPuesto", Integer}, {"idDepto", Integer}, {"cNumEmp", IndexedText}, {"idHorario", Integer},
      {"cCalle", Text}, {"cCol", Text}, {"cCiudad", Text}, {"cTelefono", Text}, {"cCelular", Text},
      {"cEmergencia", Text}, {"cContacto", Text}, {"dNacimiento", Date}, {"cSangre", Text},
      {"cAlergia", Text}, {"idHuella", Integer}, {"iChecaConClave", Integer}, {"idSupervisor", Integer},
      {"cCveSueldo", Text}, {"cEmail", Text}, {"cSegSocial", Text}, {"cRFC", Text}, {"cCURP", Text},
      {"cPassword", IndexedText}, {"dUltPago", Date}},
     {{"cNumEmp"}, {"cPassword"}}},
    // idPuerta is 0 at the terminal, -1 from a mobile device and null when entered by hand.
    {"REGISTRO",
     {{"idRegistro", Counter}, {"cNumEmp", IndexedText}, {"dReg", Date}, {"iHora", Integer}, {"cFoto", Text},
      {"idPuerta", Integer}, {"cTipoReg", Text}, {"cNombre", Text}},
     {{"dReg", "cNumEmp", "iHora"}}},
    {"HORARIOS", {{"idHorario", Counter}, {"cHorario", Text}}},
    // Seven rows to a schedule, one for each iDiaEnt.
    {"DETHORARIO",
     {{"idDetHorario", Counter}, {"idHorario", Integer}, {"iDiaEnt", Integer}, {"iHoraEnt", Integer},
      {"iDiaSal", Integer}, {"iHoraSal", Integer}, {"iDiaSalCom", Integer}, {"iHoraSalCom", Integer},
      {"iDiaEntCom", Integer}, {"iHoraEntCom", Integer}, {"iActivo", Integer}},
     {{"idHorario"}}},
    {"DEPTOS", {{"idDepto", Counter}, {"cDepto", Text}}},
    {"PUESTOS", {{"idPuesto", Counter}, {"cPuesto", Text}}},
    {"SUPERVISORES", {{"idSupervisor", Counter}, {"cSupervisor", Text}}},
    // Pay categories.
    {"SUELDOS",
     {{"cCveSueldo", TextKey}, {"cSueldo", Text}, {"cFormaPago", Text}, {"rSueldo", Money},
      {"iHoraExtraLim", Integer}, {"iHoraExtraMin", Integer}, {"rPorcExc", Money}, {"rPorcGrab", Money},
      {"rPorcVac", Money}, {"rPorcInc", Money}, {"rPorcPerm", Money}, {"iMinRet", Integer},
      {"iMinFalta", Integer}, {"iConsRet", Integer}, {"iConsFalta", Integer}, {"cTipoCalc", Text},
      {"rPorDia", Money}, {"rPorHora", Money}}},
    // Leave, both days included.
    {"FALTOPOR",
     {{"idFaltoPor", Counter}, {"cTipoFalta", Text}, {"rPorcSueldo", Money}, {"dInicio", Date},
      {"dFin", Date}, {"idPersonal", Integer}, {"cObs", Text}},
     {{"idPersonal"}}},
    // Types of bonus and discount, and their assignments, open while rPagoActual < rNumPagos.
    {"ABONODESC", {{"cCveAD", TextKey}, {"cDescAD", Text}, {"cTipoAD", Text}}},
    {"DETABONODESC",
     {{"idAbonoDesc", Counter}, {"cCveAD", Text}, {"idPersonal", Integer}, {"rTotalDescuento", Money},
      {"rAdescontar", Money}, {"rNumPagos", Money}, {"rPagoActual", Money}, {"rDescontado", Money},
      {"rPorDescontar", Money}},
     {{"idPersonal"}}},
    {"USUARIOS", {{"cUsuario", TextKey}, {"cPassword", Text}, {"iPerfil", Integer}}},
    {"CONFIG", {{"cClave", Text}, {"cValor", Text}}},
    // The terminal shows the next five from dInicio to dFin while iActivo is 1.
    {"AVISOS",
     {{"idAviso", Counter}, {"cAviso", Text}, {"dInicio", Date}, {"dFin", Date}, {"iActivo", Integer},
      {"cColorTexto", Text}, {"cColorFondo", Text}}},
    {"MENSAJES",
     {{"idMensaje", Counter}, {"cMensaje", Text}, {"dInicio", Date}, {"dFin", Date}, {"iActivo", Integer},
      {"cColorTexto", Text}, {"cColorFondo", Text}}},
    {"AVISOSPER",
     {{"idAviso", Counter}, {"cNumEmp", IndexedText}, {"cAviso", Text}, {"dInicio", Date}, {"dFin", Date},
      {"iActivo", Integer}},
     {{"cNumEmp"}}},
    {"ANUNCIOS",
     {{"idAnuncio", Counter}, {"cTitulo", Text}, {"cAnuncio", Text}, {"cPie", Text}, {"dInicio", Date},
      {"dFin", Date}, {"iActivo", Integer}, {"iTitulo", Integer}, {"iAnuncio", Integer}, {"iPie", Integer},
      {"iFondo", Integer}, {"cImagen", Text}}},
    {"NOTICIAS",
     {{"idNoticia", Counter}, {"cTitulo", Text}, {"cNoticia", Text}, {"dInicio", Date}, {"dFin", Date},
      {"iActivo", Integer}, {"iTitulo", Integer}, {"iTexto", Integer}, {"iFondo", Integer},
      {"cImagen", Text}}},
    {"ANOTACIONES",
     {{"idNota", Counter}, {"dFecha", Date}, {"cNumEmp", IndexedText}, {"cNota", Text}},
     {{"dFecha", "cNumEmp"}}},
    // The user's own placeholders for ID-card templates.
    {"CREDENCIAL", {{"cClave", Text}, {"cValor", Text}}},
};
// clang-format on

const std::vector<Table> kTablasHuellas{{"enroll", {{"ID", Counter}, {"template", Binary}}}};

void Prepara(clsBDD& bdd, const std::vector<Table>& tablas, const std::function<void()>& llena = {}) {
    try {
        bdd.Motor().ensureSchema(tablas, llena);
    } catch (const platform::DatabaseError& error) {
        throw platform::openingError(bdd.Motor().source(), error);
    }
}

}  // namespace

void PreparaBasesDeDatos() {
    clsBDD principal(gsConexion);
    Prepara(principal, kTablas, [&] {
        // Without these the terminal would neither clear its screen nor rotate its texts.
        for (const char* clave : {"SEGREG", "ANUNCI", "MENSAJ", "AVISOS"}) {
            principal.Inserta("CONFIG", {{"cClave", clave}, {"cValor", "5"}});
        }
    });
    clsBDD huellas(gsConexionHuellas);
    Prepara(huellas, kTablasHuellas);
}
