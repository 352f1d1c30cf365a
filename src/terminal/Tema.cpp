/*
 * Reads the terminal's look from the configuration table in one pass. LeeTema opens the table and
 * wraps it in a Seccion for each section name; the Seccion turns that section's texts into
 * numbers, flags, lengths, colours and whole groups of them.
 */
#include "terminal/Tema.h"

#include "core/ArchivoConfig.h"
#include "core/Texto.h"
#include "platform/widgets/Look.h"

namespace {

// Wider than any screen, and small enough to add up safely.
constexpr int kLongitudMaxima = 200'000;

// Holds only a reference to the table, so it must not outlive the table in LeeTema.
struct Seccion {
    const TablaConfig& tabla;
    QString nombre;

    QString Texto(const QString& clave) const { return BuscaValorConfig(tabla, nombre, clave); }
    double Numero(const QString& clave) const { return NumeroInicial(Texto(clave)); }
    // Only the number 1 switches a thing on; 2 or -1 leaves it off. AJUSTAR in Logo() is looser
    // and takes whatever is not 0.
    bool Activa(const QString& clave) const { return Numero(clave) == 1; }
    int Longitud(const QString& clave) const {
        // Negative lengths are kept. A position plus a size stays within 400,000 either way, far
        // from overflowing an int.
        return std::clamp(EnteroInicial(Texto(clave)), -kLongitudMaxima, kLongitudMaxima);
    }
    QColor Color(const QString& clave) const {
        // A system colour such as &H8000000F does not fit in an int.
        return platform::fromColorNumber(qRound64(std::clamp<double>(Numero(clave), INT_MIN, UINT_MAX)));
    }

    Tema::Colores Colores() const { return {.texto = Color("COLOR"), .fondo = Color("FONDO")}; }
    Tema::Logo Logo() const {
        return {.mostrar = Activa("MOSTRAR"),
                .lugar = QRect(Longitud("X"), Longitud("Y"), Longitud("ANCHO"), Longitud("ALTO")),
                .ajustar = Numero("AJUSTAR") != 0,
                .derecha = Activa("DERECHA")};
    }
    Tema::Leyenda Leyenda() const {
        return {.mostrar = Activa("MOSTRAR"),
                .lugar = QPoint(Longitud("X"), Longitud("Y")),
                .texto = Texto("TEXTO"),
                .color = Color("COLOR"),
                .letra = Texto("LETRA"),
                .puntos = Numero("TAMANO"),
                .negrita = Activa("BOLD"),
                .derecha = Activa("DERECHA")};
    }
};

}  // namespace

std::optional<Tema> LeeTema() {
    const auto tabla = LeeTablaConfig();
    if (!tabla) return std::nullopt;
    const auto de = [&](const QString& nombre) { return Seccion{*tabla, nombre}; };
    // One section can feed several fields: [EMPRESA] gives the width, the legend and the band's
    // colour, and [LOGOTIPO] the flag and the header's colour.
    return Tema{.xr = de("[EMPRESA]").Longitud("XR"),
                .mostrarLogotipo = de("[LOGOTIPO]").Activa("MOSTRAR"),
                .logo2 = de("[LOGO2]").Logo(),
                .logo3 = de("[LOGO3]").Logo(),
                .empresa = de("[EMPRESA]").Leyenda(),
                .slogan = de("[SLOGAN]").Leyenda(),
                .cabecera = de("[LOGOTIPO]").Color("FONDO"),
                .banda = de("[EMPRESA]").Color("FONDO"),
                .linea = de("[LINEA]").Color("FONDO"),
                .barra = de("[BARRA]").Color("FONDO"),
                .ciudad = de("[FECHA]").Texto("CIUDAD"),
                .fecha = de("[FECHA]").Colores(),
                .mensajes = de("[MENSAJES]").Colores(),
                .anuncios = de("[ANUNCIOS]").Colores(),
                .reloj = de("[RELOJ]").Colores(),
                .ampm = de("[RELOJ]").Color("AMPM")};
}
