#include "admin/frmUsuarios.h"

#include "admin/frmABCUsuarios.h"

namespace {

const Lista kLista{
    .nombre = "frmUsuarios",
    .leyenda = "Usuarios del sistema.",
    .titulo = "Usuarios.",
    .subtitulo = "Lista de usuarios del sistema.",
    .icono = "usuarios",
    .tamano = {4815, 5775},
    .hojas = {{.columnas = {{"Usuario", 15}, {"Perfil", 18}},
               .eligeParaModificar = "Por favor seleccione primero el usuario a modificar.",
               .eligeParaEliminar = "Por favor seleccione primero el usuario a eliminar."}},
};

}  // namespace

frmUsuarios::frmUsuarios() : FormaLista(kLista) {
    Inicia<frmABCUsuarios>(&frmUsuarios::MuestraUsuarios);
}

void frmUsuarios::MuestraUsuarios() {
    Muestra("SELECT cUsuario, iPerfil FROM USUARIOS ORDER BY cUsuario", {}, [](const Fila& fila) {
        return QStringList{fila["cUsuario"].Texto(), NombreDelPerfil(fila["iPerfil"].Entero())};
    });
}
