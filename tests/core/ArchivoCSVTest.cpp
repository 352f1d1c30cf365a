/*
 * Checks the bytes that ArchivoCSV writes, and that LeeCSV gives back the same cells.
 */
#include "core/ArchivoCSV.h"
#include "support/Instalacion.h"

namespace {

using Lineas = std::vector<QStringList>;

// Renglon puts a comma after the last cell too, so the row comes back with one empty cell more. A
// blank line is read as a single empty cell.
TEST(ArchivoCSV, SoloEntrecomillaLoQueMoveriaLasColumnasYLoLeeIgual) {
    const QStringList celdas{"Peña", "Ruiz, Ana", "el \"Chato\"", "dos\r\nlíneas", "", " a ", "\""};
    const QByteArray bytes = ArchivoCSV().Linea({"TITULO."}).Linea().Renglon(celdas).Bytes();
    EXPECT_EQ(bytes,
              "TITULO.\r\n\r\nPe\xF1"
              "a,\"Ruiz, Ana\",\"el \"\"Chato\"\"\",\"dos\r\nl\xEDneas\",, a ,\"\"\"\",\r\n");
    EXPECT_EQ(LeeCSV(bytes), (Lineas{{"TITULO."}, {""}, celdas + QStringList{""}}));
}

// Quotes count as such only when they enclose the whole cell. An unclosed one stays as text and
// does not swallow the lines below.
TEST(ArchivoCSV, LeeArchivosEscritosSinComillas) {
    EXPECT_EQ(LeeCSV("1,\"Chato\" Ruiz,2,\r\n3,\"sin cerrar,4,\n5,a \"b\" c"),
              (Lineas{{"1", "\"Chato\" Ruiz", "2", ""}, {"3", "\"sin cerrar", "4", ""}, {"5", "a \"b\" c"}}));
    EXPECT_EQ(LeeCSV(""), Lineas());
}

}  // namespace
