#include "messages/Redaccion.h"

Lista::Hoja HojaSobre(const QString& objeto, std::vector<platform::GridColumn> columnas, bool numerada) {
    return {.columnas = std::move(columnas),
            .eligeParaModificar = "Por favor seleccione primero " + objeto + " a modificar.",
            .eligeParaEliminar = "Por favor seleccione primero " + objeto + " a eliminar.",
            .numerada = numerada};
}

std::vector<platform::GridColumn> ColumnasDeTexto(const QString& texto, const QString& activo) {
    return {{"IDE", 0}, {texto, 25.62}, {"Inicio", 9.25}, {"Fin", 9.25}, {activo, 5, Qt::AlignHCenter}};
}

Catalogo::Textos TextosDeAviso(const QString& enLaLeyenda) {
    Catalogo::Textos textos = TextosDe("aviso", enLaLeyenda);
    textos.noModificado = "No se logró modificar al aviso.";
    return textos;
}
