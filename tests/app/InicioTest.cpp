#include "app/Inicio.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

using Inicio = ConCarpeta;

TEST_F(Inicio, MuestraElLogin) {
    const Guion guion;
    EXPECT_TRUE(Main({"directo", "ya"}));
    EXPECT_TRUE(Ventana("frmRazozu"));
}

TEST_F(Inicio, SinDondeEscribirAvisaUnaVezYNoAbreNada) {
    // A file in the way stops even root.
    EscribeArchivo("estorbo", "");
    qputenv("RAZOZU_DIR", carpeta_.filePath("estorbo/razozu").toUtf8());
    Guion guion;
    guion.Error(
        "Atención. No se logro crear la conexion a la base de datos del sistema.\r\nVerifique la base de "
        "datos.");
    EXPECT_FALSE(Main({}));
    EXPECT_FALSE(Ventana("frmRazozu"));
}

}  // namespace
