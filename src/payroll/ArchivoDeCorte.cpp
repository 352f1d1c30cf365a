#include "payroll/ArchivoDeCorte.h"

#include <QDataStream>
#include <QMap>
#include <QRegularExpression>

#include "core/Carpeta.h"
#include "payroll/FormaPago.h"
#include "platform/files/Files.h"

using namespace platform;

namespace {

const QString kExtensionDatos = ".csv";
const QString kExtensionDiario = ".pendiente";

// What the files held before, by name. Mostly empty: only a database restored from a backup closes a period
// whose files exist.
using Anteriores = QMap<QString, QByteArray>;

QString EnLaCarpeta(const QString& nombre) {
    return Ruta(kCarpetaRecibos + '/' + nombre);
}

QString NombreDe(const QString& ruta) {
    return QFileInfo(ruta).fileName();
}

// As a closing makes them: the pay form's letter and the two dates. Any other name in the folder is not a
// closing's, and may be made to lead out of the folder: a backslash in it would be taken for a folder.
bool EsClave(const QString& clave) {
    static const QRegularExpression fechas(QRegularExpression::anchoredPattern("[0-9]{12}"));
    return LeeFormaPago(clave.left(1)) != FormaPago::kOtra && fechas.match(clave.sliced(1)).hasMatch();
}

QStringList Claves(const QString& prefijo, const QString& extension) {
    QStringList claves;
    for (const QString& nombre : listFiles(Ruta(kCarpetaRecibos), {prefijo + '*' + extension})) {
        const QString clave = nombre.sliced(prefijo.size()).chopped(extension.size());
        if (EsClave(clave)) claves << clave;
    }
    return claves;
}

}  // namespace

QString ArchivoDeCorte::RutaRecibos() const {
    return EnLaCarpeta('R' + clave_ + ".HTM");
}

QString ArchivoDeCorte::RutaDatos() const {
    return EnLaCarpeta('D' + clave_ + kExtensionDatos);
}

QString ArchivoDeCorte::RutaDiario() const {
    return EnLaCarpeta(clave_ + kExtensionDiario);
}

void ArchivoDeCorte::Coloca(const QByteArray& recibos, const QByteArray& datos) const {
    makeFolder(Ruta(kCarpetaRecibos));
    Anteriores anteriores;
    for (const QString& ruta : {RutaRecibos(), RutaDatos()}) {
        if (QFileInfo::exists(ruta)) anteriores[NombreDe(ruta)] = readFile(ruta);
    }
    QByteArray diario;
    QDataStream escritura(&diario, QIODevice::WriteOnly);
    escritura << anteriores;
    writeFile(RutaDiario(), diario);
    writeFile(RutaRecibos(), recibos);
    writeFile(RutaDatos(), datos);
}

void ArchivoDeCorte::Conserva() const {
    removeFile(RutaDiario());
}

void ArchivoDeCorte::Revierte() const {
    if (!QFileInfo::exists(RutaDiario())) return;
    Anteriores anteriores;
    QDataStream lectura(readFile(RutaDiario()));
    lectura >> anteriores;
    for (const QString& ruta : {RutaDatos(), RutaRecibos()}) {
        const auto anterior = anteriores.constFind(NombreDe(ruta));
        if (anterior == anteriores.cend()) {
            removeFile(ruta);
        } else if (!QFileInfo::exists(ruta) || readFile(ruta) != *anterior) {
            writeFile(ruta, *anterior);
        }
    }
    removeFile(RutaDiario());
}

QStringList CortesArchivados() {
    QStringList claves = Claves("D", kExtensionDatos);
    for (const QString& enDuda : CortesEnDuda()) claves.removeAll(enDuda);
    return claves;
}

QStringList CortesEnDuda() {
    return Claves({}, kExtensionDiario);
}
