/*
 * Checks that a Peticion turned into text and read back keeps its modo, llave and extras, even
 * with colons, a final backslash and an empty extra.
 */
#include <gtest/gtest.h>

#include "core/Peticion.h"
#include "support/Impresion.h"

TEST(Peticion, UnaLlaveConDosPuntosLlegaEntera) {
    EXPECT_EQ(Peticion().Texto(), "N:0");
    const Peticion enviada{Peticion::Modo::Eliminar, "A:B\\", {"", "De: x"}};
    const Peticion recibida = Peticion::De(enviada.Texto());
    EXPECT_EQ(recibida.modo, enviada.modo);
    EXPECT_EQ(recibida.llave, enviada.llave);
    EXPECT_EQ(recibida.extras, enviada.extras);
}
