#include "messages/frmABCNoticias.h"

#include <QGridLayout>

#include "controls/usrFrame.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCNoticias",
        .tamano = {7935, 4035},
        .tabla = "NOTICIAS",
        .llave = "idNoticia",
        .textos = {.alta = "Alta de una nueva Noticia.",
                   .modificacion = "Modificación de la Noticia.",
                   .eliminacion = "Eliminación de la Noticia.",
                   .noEncontrado = "No se encontró la noticia a modificar.",
                   .agregado = "La noticia se ha agregado.",
                   .noAgregado = "No se logró agregar la noticia al sistema.",
                   .modificado = "La noticia se ha modificado.",
                   .noModificado = "No se logró modificar la noticia.",
                   .pregunta = "¿En verdad desea eliminar la noticia.?",
                   .eliminado = "La noticia se ha eliminado.",
                   .noEliminado = "No se logró eliminar la noticia.",
                   .conservado = "La noticia sigue registrada en el sistema."},
    };
}

}  // namespace

frmABCNoticias::frmABCNoticias(QWidget* padre) : DialogoDeTexto(Datos(), padre) {
    auto* marco = new usrFrame;
    auto* mitades = new QHBoxLayout(marco);
    auto* izquierda = new QGridLayout;
    auto* derecha = new QVBoxLayout;
    mitades->addLayout(izquierda, 4);
    mitades->addLayout(derecha, 3);

    izquierda->addWidget(NuevaEtiqueta("Título de la noticia:"), 0, 0, 1, 2);
    izquierda->addWidget(Liga("cTitulo", NuevaCaja("txtTitulo", 50)), 1, 0, 1, 2);
    izquierda->addWidget(NuevaEtiqueta("Contenido de la noticia:"), 2, 0, 1, 2);
    izquierda->addWidget(Liga("cNoticia", NuevoMemo("txtNoticia", 254)), 3, 0, 1, 2);
    izquierda->addWidget(Color("iTitulo", "lblTitulo", "Color del título."), 4, 0);
    izquierda->addWidget(Color("iTexto", "lblNoticia", "Color del texto."), 4, 1);
    izquierda->addWidget(Color("iFondo", "lblFondo", "Color del fondo del título."), 5, 0, 1, 2);

    derecha->addWidget(Activar("Activar la noticia."));
    derecha->addWidget(Vigencia());
    derecha->addWidget(Imagen("Imágen de la noticia:", {975, 735}), 1);
    Presenta(marco);
}
