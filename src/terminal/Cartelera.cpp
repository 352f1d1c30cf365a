#include "terminal/Cartelera.h"

#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/Texto.h"
#include "core/clsBDD.h"
#include "platform/database/DatabaseError.h"
#include "platform/widgets/Look.h"
#include "terminal/Vigencia.h"

namespace {

Filas LeeVigentes(const QString& tabla, const QString& llave) {
    try {
        return clsBDD(gsConexion)
            .Lee("SELECT * FROM " + tabla + " WHERE " + kVigente + " ORDER BY " + llave, {Hoy()});
    } catch (const platform::DatabaseError& error) {
        qWarning("%s", error.what());
        return {};
    }
}

QColor Color(const Valor& numero) {
    return platform::fromColorNumber(numero.Entero());
}

Letreros LeeLetreros(const QString& tabla, const QString& llave, const QString& columna,
                     const Letrero& defecto) {
    Letreros letreros;
    for (const Fila& fila : LeeVigentes(tabla, llave)) {
        letreros.push_back({fila[columna].Texto(), Color(fila["cColorTexto"]), Color(fila["cColorFondo"])});
    }
    if (letreros.empty()) letreros.push_back(defecto);
    return letreros;
}

}  // namespace

Noticia Noticias() {
    const Filas filas = LeeVigentes("NOTICIAS", "idNoticia");
    if (filas.empty()) {
        return {.titulo = "Título de la noticia de portada.",
                .texto = "Cuenta con este espacio para detallar la descripción de la noticia de portada."};
    }
    const Fila& fila = filas.front();
    return {.titulo = fila["cTitulo"].Texto(),
            .texto = fila["cNoticia"].Texto(),
            .imagen = Recorta(fila["cImagen"].Texto()),
            .colores = Noticia::Colores{.titulo = Color(fila["iTitulo"]),
                                        .fondoDelTitulo = Color(fila["iFondo"]),
                                        .texto = Color(fila["iTexto"])}};
}

Letreros Avisos() {
    return LeeLetreros("AVISOS", "idAviso", "cAviso",
                       {"Utilice este espacio para mostrar avisos para su personal.", Qt::black, Qt::white});
}

Letreros Mensajes() {
    return LeeLetreros(
        "MENSAJES", "idMensaje", "cMensaje",
        {"Utilice este espacio para mostrar mensajes para su personal.", Qt::white, Qt::black});
}

std::vector<Anuncio> Anuncios() {
    std::vector<Anuncio> anuncios;
    for (const Fila& fila : LeeVigentes("ANUNCIOS", "idAnuncio")) {
        anuncios.push_back({.titulo = fila["cTitulo"].Texto(),
                            .texto = fila["cAnuncio"].Texto(),
                            .pie = fila["cPie"].Texto(),
                            .imagen = Recorta(fila["cImagen"].Texto()),
                            .colorDelTitulo = Color(fila["iTitulo"]),
                            .fondo = Color(fila["iFondo"]),
                            .colorDelTexto = Color(fila["iAnuncio"]),
                            .colorDelPie = Color(fila["iPie"])});
    }
    if (!anuncios.empty()) return anuncios;
    return {{.titulo = "TITULO",
             .texto = "Utilice este espacio para mostrar anuncios de su personal.",
             .pie = "PIE",
             .colorDelTitulo = Qt::red,
             .fondo = Qt::white,
             .colorDelTexto = Qt::red,
             .colorDelPie = Qt::red}};
}
