#include "core/Arranque.h"

#include "core/ArchivoConfig.h"
#include "core/Carpeta.h"
#include "core/Configuracion.h"
#include "core/Esquema.h"
#include "core/Globales.h"
#include "platform/database/DataSource.h"
#include "platform/database/DatabaseError.h"
#include "platform/files/Sharing.h"

namespace {

struct Origen {
    QString claveINI;  // any value in config.ini means that an administrator has set the source up
    QString nombre;
    QString descripcion;
    QString archivo;
    QString cual;
};

const Origen kPrincipal{"CONEXION", "QTVRiduzevi", "CorvaliaSI Reloj Riduzevi", "riduzevi.db", "del sistema"};
const Origen kHuellas{"CONEXIONFINGER", "QTVHuellasChe", "CorvaliaSI Huellas Reloj Riduzevi",
                      "HuellasRiduzevi.db", "para huellas"};

// What to do about a file of the program folder that could not be used. An account that is refused there
// because it is not yet of the folder's group hears that, since nothing in the folder will tell it. But a
// folder that still has its owner's own group was never given to the workstations' one, and joining the
// owner's, root's perhaps, is no fix.
QString QueHacer(const platform::FileError& error, const QString& siNo) {
    const auto grupo = error.denied() ? platform::groupNotJoined(CarpetaPrograma()) : std::nullopt;
    if (!grupo) return siNo;
    if (grupo->ownersOwn) {
        return QString(
                   "La carpeta %1 es del grupo %2, no del grupo de las estaciones: désela con chgrp, "
                   "como dice el README.")
            .arg(grupo->folder, grupo->group);
    }
    return QString(
               "Esta cuenta no es del grupo %1 de la carpeta %2. Agréguela al grupo y vuelva a iniciar la "
               "sesión.")
        .arg(grupo->group, grupo->folder);
}

// The start's line about a data source that it cannot use.
QString SinConexion(const Origen& origen) {
    return "Atención. No se logro crear la conexion a la base de datos " + origen.cual +
           ".\r\nVerifique la base de datos.";
}

// Returns its connection string.
QString PreparaOrigen(const Origen& origen) {
    std::optional<platform::FileError> fallo;
    QString servidor;
    if (LeeINI(Ruta("config.ini"), "BASEDEDATOS", origen.claveINI).isEmpty() &&
        !CreaDSN(origen.nombre, origen.descripcion, Ruta(origen.archivo), &fallo, &servidor)) {
        // Not replaced by the local files: this workstation would work on databases that no other one sees.
        if (!servidor.isEmpty()) {
            throw FalloDeArranque(QString("El origen de datos [%1] de %2 es de un servidor (%3).")
                                      .arg(origen.nombre, RutaOrigenes(), servidor),
                                  QString("Para usarlo, ponga %1=1 en la sección [BASEDEDATOS] de %2.")
                                      .arg(origen.claveINI, Ruta("config.ini")));
        }
        const QString causa = fallo->what();
        const QString queHacer = QueHacer(*fallo, {});
        throw FalloDeArranque(SinConexion(origen), queHacer.isEmpty() ? causa : causa + '\n' + queHacer);
    }
    // Before anything is opened, nor made where another account of the group pointed the source.
    if (const QString fuera = platform::DataSource::leadsOut(RutaOrigenes(), origen.nombre);
        !fuera.isEmpty()) {
        throw FalloDeArranque(SinConexion(origen), fuera);
    }
    return "DSN=" + origen.nombre + ";UID=admin;PWD=" + gsClaveBD;
}

}  // namespace

bool CreaDSN(const QString& nombre, const QString& descripcion, const QString& archivo,
             std::optional<platform::FileError>* fallo, QString* servidor) {
    try {
        const QString enServidor =
            platform::DataSource::registerFile(RutaOrigenes(), nombre, descripcion, archivo);
        if (servidor) *servidor = enServidor;
        return enServidor.isEmpty();
    } catch (const platform::FileError& error) {
        if (fallo) *fallo = error;
        return false;
    }
}

void PreparaInstalacion() {
    constexpr auto kVerifiqueCarpeta = "Verifique la carpeta del programa.";
    try {
        // A folder out of reach is the reason why nothing in it can be read: it is told as when it cannot
        // be made.
        if (platform::isOutOfReach(CarpetaPrograma())) platform::makeFolder(CarpetaPrograma());
        // Before anything else is written: a settings file that is there but cannot be read is no missing
        // file.
        LeeInstalacion();
        LeeArchivoConfig();
    } catch (const platform::FileError& error) {
        throw FalloDeArranque(error.what(), QueHacer(error, kVerifiqueCarpeta));
    }
    gsConexion = PreparaOrigen(kPrincipal);
    gsConexionHuellas = PreparaOrigen(kHuellas);
    giIdxAviso = giIdxMensaje = giIdxAnuncio = -1;
    try {
        PreparaBasesDeDatos();
        CargaConfig();
        PreparaCarpeta();
    } catch (const platform::DatabaseError& error) {
        throw FalloDeArranque(error.description(), "Verifique la base de datos.");
    } catch (const platform::FileError& error) {
        throw FalloDeArranque(error.what(), QueHacer(error, kVerifiqueCarpeta));
    } catch (const std::runtime_error& error) {
        throw FalloDeArranque(error.what(), kVerifiqueCarpeta);
    }
}

void EligeLineasDelTerminal(int anchoTwips) {
    std::tie(giLineasAviso, giLineasMensaje) = anchoTwips < 11'000   ? std::pair(1, 8)
                                               : anchoTwips < 14'000 ? std::pair(2, 15)
                                                                     : std::pair(4, 24);
}
