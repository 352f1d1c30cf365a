/*
 * Fills credential layouts from damaged files and checks that employee data never reaches the page
 * as markup. One sample holds the three files of a layout, so the damage can also move text
 * between them.
 */
#include "garbage/Basura.h"
#include "personnel/FormatoCredencial.h"
#include "support/Instalacion.h"

namespace {

using BasuraEnCredenciales = ConCarpeta;

TEST_F(BasuraEnCredenciales, UnFormatoSeLlenaOSeRechazaYLosDatosNuncaSonMarcado) {
    // The three files of a layout, to be cut apart at the bars.
    const QByteArray muestra =
        "Gafete\r\n2\r\n<HTML>\r\n<BODY>\r\n[ANVERSO1][REVERSO1]\r\n[ANVERSO2][REVERSO2]\r\n</BODY>\r\n</"
        "HTML>|"
        "<b>[NOMBRE]</b>\r\n<img src='[NUMEMP].jpg'>[LEMA]|[RFC] [LEMA] 1";
    const std::vector<DatosDeCredencial> empleados(3, {{"NOMBRE", "<intruso>"}, {"NUMEMP", "[ANVERSO1]"}});
    int llenados = 0;
    ConBasura(100, {muestra}, [&](const QByteArray& basura) {
        // Damage may remove a bar. A missing part is then written as an empty file, and parts
        // beyond the third are ignored.
        const QByteArrayList partes = basura.split('|');
        int parte = 0;
        for (const QString extension : {"QTL", "ANV", "REV"}) {
            EscribeArchivo(kCarpetaCredenciales + "/ROTO." + extension, partes.value(parte++));
        }
        EXPECT_EQ(FormatosDisponibles().size(), 1u);
        SalvoFallo([&] {
            const PaginaHTML pagina =
                LlenaCredenciales(LeeFormato("ROTO.QTL"), {{"LEMA", "[LEMA]"}}, empleados);
            EXPECT_FALSE(pagina.Bytes().contains("<intruso>"));
            ++llenados;
        });
    });
    // Guards against a run in which every layout was refused and nothing was checked.
    EXPECT_GT(llenados, 0);
}

}  // namespace
