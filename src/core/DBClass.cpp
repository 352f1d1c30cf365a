#include "core/DBClass.h"

#include "core/Globales.h"

bool DBClass::OpenDB() {
    try {
        bdd_.Conexion(gsConexionHuellas);
        bdd_.AbrirConexion();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DBClass::clearDB() {
    bdd_.Escribe("DELETE FROM enroll WHERE 1=1");
}

void DBClass::EliminaHuella(int PidHuella) {
    bdd_.Escribe("DELETE FROM enroll WHERE ID = ?", {PidHuella});
}

int DBClass::AddTemplate(const QByteArray& plantilla) {
    return bdd_.Inserta("enroll", {{"template", plantilla}}, "ID");
}

QMap<int, QByteArray> DBClass::getTemplates() {
    QMap<int, QByteArray> plantillas;
    bdd_.Recorre("SELECT ID, template FROM enroll", {},
                 [&](const Fila& fila) { plantillas.insert(fila[0].Entero(), fila[1].Bytes()); });
    return plantillas;
}

QByteArray DBClass::getTemplate(int PidHuella) {
    const auto fila = bdd_.LeePrimera("SELECT template FROM enroll WHERE ID = ?", {PidHuella});
    return fila ? (*fila)[0].Bytes() : QByteArray();
}

QString DBClass::Version() {
    const Fila fila = bdd_.LeePrimera("SELECT count(*), sum(ID) FROM enroll").value();
    return fila[0].Texto() + '/' + fila[1].Texto();
}
