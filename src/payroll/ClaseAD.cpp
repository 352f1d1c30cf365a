/*
 * Ties the two classes of type to the letter, noun, grid and message texts that their catalogue
 * tabs use.
 */
#include "payroll/ClaseAD.h"

TipoAD::Clase ClaseDe(const QString& codigo) {
    // Anything but a capital "A" counts as a discount, a small "a" included.
    return codigo.startsWith('A') ? TipoAD::kBono : TipoAD::kDescuento;
}

QString LetraDe(TipoAD::Clase clase) {
    return TipoAD{clase}.Codigo().left(1);
}

QString SustantivoDe(TipoAD::Clase clase) {
    return clase == TipoAD::kBono ? "bono" : "descuento";
}

Lista::Hoja HojaDe(TipoAD::Clase clase, std::vector<platform::GridColumn> columnas) {
    const QString elige = "Por favor seleccione primero el " + SustantivoDe(clase);
    return {.columnas = std::move(columnas),
            .eligeParaModificar = elige + " a modificar.",
            .eligeParaEliminar = elige + " a eliminar.",
            .nombre = clase == TipoAD::kBono ? "grdAbonos" : "grdDesc",
            .pestana = clase == TipoAD::kBono ? "Bonos" : "Descuentos"};
}

Catalogo::Textos TextosDe(const QString& sustantivo, TipoAD::Clase clase) {
    // Two strings select the overload declared elsewhere, not this one, so there is no recursion;
    // the three texts below then replace whatever it set.
    Catalogo::Textos textos = TextosDe(sustantivo, SustantivoDe(clase));
    textos.noEncontrado = "No se encontró el registro a modificar.";
    textos.noModificado = "No se logró modificar al " + sustantivo + ".";
    textos.pregunta = "¿En verdad desea eliminar el " + sustantivo + "?";
    return textos;
}
