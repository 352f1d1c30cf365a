#pragma once

#include <QString>

// Where the installation keeps its settings and data: $RAZOZU_DIR, else the executable's folder.
QString CarpetaPrograma();

// A path below the program folder, found without regard to case. It need not exist.
QString Ruta(const QString& relativa);

// The path of a file whose name comes from outside, such as an employee's photo; empty when the name
// would lead out of the folder.
QString RutaEn(const QString& carpeta, const QString& nombre);

// The INI file that defines the data sources.
QString RutaOrigenes();

inline const QString kCarpetaFotos = "wroot/riduzevi/fotos";
inline const QString kCarpetaImagenes = "wroot/riduzevi/imagenes";
inline const QString kCarpetaWebcam = "wroot/riduzevi/webcam";
inline const QString kCarpetaCredenciales = "Credenciales";
inline const QString kCarpetaRecibos = "recibos";

// Creates the folders and the default pictures and pages that are missing.
void PreparaCarpeta();
