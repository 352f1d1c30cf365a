#include "personnel/Credenciales.h"

#include "core/Fallo.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

namespace {

// Each placeholder with its column.
constexpr std::pair<const char*, const char*> kTextos[]{
    {"TIPOSANGRE", "cSangre"}, {"ALERGIA", "cAlergia"},  {"EMERGENCIA", "cEmergencia"},
    {kMarcaNumEmp, "cNumEmp"}, {"NOMBRE", "cNombre"},    {"APELLIDOS", "cApellidos"},
    {"HORARIO", "cHorario"},   {"PUESTO", "cPuesto"},    {"DEPARTAMENTO", "cDepto"},
    {"CALLENUM", "cCalle"},    {"COLONIA", "cCol"},      {"CIUDAD", "cCiudad"},
    {"TELEFONO", "cTelefono"}, {"CELULAR", "cCelular"},  {"CONTACTO", "cContacto"},
    {"EMAIL", "cEmail"},       {"SEGURO", "cSegSocial"}, {"RFC", "cRFC"},
    {"CURP", "cCURP"},
};

DatosDeCredencial DatosDe(const Fila& empleado) {
    DatosDeCredencial datos{{"INGRESO", FormatoFecha(empleado["dIngreso"].Fecha())}};
    for (const auto& [marca, columna] : kTextos) datos[marca] = empleado[QLatin1String(columna)].Texto();
    return datos;
}

}  // namespace

std::vector<Constante> LeeConstantes() {
    std::vector<Constante> constantes;
    clsBDD(gsConexion).Recorre("SELECT cClave, cValor FROM CREDENCIAL", {}, [&](const Fila& fila) {
        constantes.push_back({fila[0].Texto(), fila[1].Texto()});
    });
    return constantes;
}

void GuardaConstantes(const std::vector<Constante>& constantes) {
    clsBDD bdd(gsConexion);
    // Two workstations saving at once would otherwise leave the rows of both.
    Transaccion transaccion(bdd, Transaccion::kExclusiva);
    bdd.Escribe("DELETE FROM CREDENCIAL WHERE 1 = 1");
    for (const Constante& constante : constantes) {
        const QString clave = Recorta(constante.clave);
        if (!clave.isEmpty()) bdd.Inserta("CREDENCIAL", {{"cClave", clave}, {"cValor", constante.valor}});
    }
    transaccion.Confirma();
}

std::vector<DatosDeCredencial> LeeDatosDeCredenciales(const Plantilla& empleados) {
    // By key, since an employee number need not be unique.
    QHash<int, DatosDeCredencial> porLlave;
    for (const EmpleadoListado& empleado : empleados) porLlave.insert(empleado.idPersonal, {});
    clsBDD(gsConexion)
        .Recorre(
            "SELECT P.*, H.cHorario, U.cPuesto, D.cDepto FROM PERSONAL AS P "
            "LEFT JOIN HORARIOS AS H ON H.idHorario = P.idHorario "
            "LEFT JOIN PUESTOS AS U ON U.idPuesto = P.idPuesto "
            "LEFT JOIN DEPTOS AS D ON D.idDepto = P.idDepto",
            {}, [&](const Fila& fila) {
                const auto pedido = porLlave.find(fila["idPersonal"].Entero());
                if (pedido != porLlave.end()) *pedido = DatosDe(fila);
            });

    std::vector<DatosDeCredencial> datos;
    for (const EmpleadoListado& empleado : empleados) {
        datos.push_back(porLlave[empleado.idPersonal]);
        if (datos.back().isEmpty()) throw Fallo(empleado.nombre + " ya no está en el sistema.");
    }
    return datos;
}
