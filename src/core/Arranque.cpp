#include "core/Arranque.h"

#include "core/ArchivoConfig.h"
#include "core/Carpeta.h"
#include "core/Configuracion.h"
#include "core/Esquema.h"
#include "core/Globales.h"
#include "platform/database/DataSource.h"
#include "platform/database/DatabaseError.h"
#include "platform/files/Files.h"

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

// Returns its connection string.
QString PreparaOrigen(const Origen& origen) {
    QString causa;
    if (LeeINI(Ruta("config.ini"), "BASEDEDATOS", origen.claveINI).isEmpty() &&
        !CreaDSN(origen.nombre, origen.descripcion, Ruta(origen.archivo), &causa)) {
        throw FalloDeArranque("Atención. No se logro crear la conexion a la base de datos " + origen.cual +
                                  ".\r\nVerifique la base de datos.",
                              causa);
    }
    return "DSN=" + origen.nombre + ";UID=admin;PWD=" + gsClaveBD;
}

}  // namespace

bool CreaDSN(const QString& nombre, const QString& descripcion, const QString& archivo, QString* causa) {
    try {
        platform::DataSource::registerFile(RutaOrigenes(), nombre, descripcion, archivo);
        return true;
    } catch (const platform::FileError& error) {
        if (causa) *causa = error.what();
        return false;
    }
}

void PreparaInstalacion() {
    LeeInstalacion();
    LeeArchivoConfig();
    gsConexion = PreparaOrigen(kPrincipal);
    gsConexionHuellas = PreparaOrigen(kHuellas);
    giIdxAviso = giIdxMensaje = giIdxAnuncio = -1;
    try {
        PreparaBasesDeDatos();
        CargaConfig();
        PreparaCarpeta();
    } catch (const platform::DatabaseError& error) {
        throw FalloDeArranque(error.description(), "Verifique la base de datos.");
    } catch (const std::runtime_error& error) {
        throw FalloDeArranque(error.what(), "Verifique la carpeta del programa.");
    }
}

void EligeLineasDelTerminal(int anchoTwips) {
    std::tie(giLineasAviso, giLineasMensaje) = anchoTwips < 11'000   ? std::pair(1, 8)
                                               : anchoTwips < 14'000 ? std::pair(2, 15)
                                                                     : std::pair(4, 24);
}
