#include "terminal/Frases.h"

#include "core/Globales.h"
#include "core/Texto.h"

QString Saludo(ClaseRegistro clase, Hora hora) {
    switch (clase) {
        case ClaseRegistro::Entrada: return "Bienvenido";
        case ClaseRegistro::SalidaComida: return "Buen Provecho";
        case ClaseRegistro::EntradaComida:
            return hora.Horas() < 12 ? "Buenos dias" : hora.Horas() < 19 ? "Buenas tardes" : "Buenas noches";
        case ClaseRegistro::Salida: return "Hasta luego";
        case ClaseRegistro::Descanso: return "Hoy no debe trabajar";
        case ClaseRegistro::SinHorario: break;
    }
    return "Revise su horario";
}

QString SaludoHablado(const QString& saludo, const QString& nombre, Hora hora) {
    return saludo + ' ' + nombre +
           QString(" son las %1 horas con %2 minutos ").arg(hora.Horas()).arg(hora.Minutos());
}

QString TextoDelAviso(const QStringList& avisos, int minutosTarde, Tolerancia tolerancia) {
    const QString texto = avisos.isEmpty() ? QString() : ' ' + avisos.join(". ");
    const auto alcanza = [&](int limite) { return limite > 0 && minutosTarde >= limite; };
    if (!alcanza(tolerancia.falta) && !alcanza(tolerancia.retardo)) return texto;
    return texto + " usted ha llegado tarde " + (alcanza(tolerancia.falta) ? gsFalta : gsRet);
}

QString AvisoHablado(const QString& aviso) {
    static const QString acentuadas = "ÁÉÍÓÚÜ";
    static const QString llanas = "AEIOUU";
    static const QString pronunciables = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890 .,";
    QString hablado = "usted cuenta con avisos. ";
    for (QChar letra : Recorta(aviso.toUpper())) {
        if (const qsizetype lugar = acentuadas.indexOf(letra); lugar >= 0) letra = llanas[lugar];
        if (pronunciables.contains(letra)) hablado += letra;
    }
    return hablado;
}
