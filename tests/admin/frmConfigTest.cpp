/*
 * Checks the settings from typed text to stored rows to the globals in force. Normaliza is tried
 * alone on odd numbers, and the form is then driven through its controls against both database
 * engines. Saving must write the rows and the globals together, or change neither when a value is
 * refused or a write fails. The expected message boxes are scripted before the click that raises
 * them.
 */
#include "admin/frmConfig.h"
#include "core/Configuracion.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

using Config = ConAmbosMotores;
EN_AMBOS_MOTORES(Config);

// Sorted by key and value, so that the order in which the rows were written does not matter.
QStringList Guardado() {
    return Consulta("SELECT cClave, cValor FROM CONFIG ORDER BY cClave, cValor");
}

TEST(Ajustes, LosNumerosSeLlevanASuRango) {
    // Decimals and trailing text are cut and a minus sign is dropped. Zero is kept as a rotation
    // time and as a wait, but becomes 5 as the time on screen. 65541 is 65536 + 5: if it wrapped
    // to 16 bits it would pass for a valid 5, so it must be treated as too large, like 31.
    const std::array<QString, 4> casos[]{
        // Typed; then as a rotation time, as the time on screen and as the photo's wait.
        {"2.9", "2", "2", "2"},  {"-3", "3", "3", "3"}, {"abc", "0", "5", "0"}, {"10 s", "10", "10", "10"},
        {"30", "30", "30", "1"}, {"31", "", "5", "1"},  {"65541", "", "5", "1"}};
    for (const auto& [escrito, rotacion, registro, espera] : casos) {
        // Normaliza gives no value when it refuses a rotation time, and the fallback turns that
        // into the "" of the table.
        EXPECT_EQ(Normaliza({.mensajes = escrito}).value_or(Ajustes()).mensajes, rotacion) << escrito;
        const Ajustes ajustes = Normaliza({.segundosDelRegistro = escrito, .espera = escrito}).value();
        EXPECT_EQ(ajustes.segundosDelRegistro, registro) << escrito;
        EXPECT_EQ(ajustes.espera, espera) << escrito;
    }
}

TEST_P(Config, GuardaLasCatorceClavesYLasPoneEnVigor) {
    Sql("DELETE FROM CONFIG WHERE 1=1");
    // The default of 5 belongs to an empty table. Once there are rows, a missing key is shown as
    // an empty box, as txtAnuncios is below.
    EXPECT_EQ(LeeAjustes().anuncios, "5");
    // The key is matched despite its blanks and lower case, but the value is not: 'th' selects
    // optT and not optTH.
    Sql("INSERT INTO CONFIG VALUES (' avisos ', '7'), ('OPERA', 'th'), ('UFPAGO', '1/3/2015')");
    frmConfig forma;
    forma.show();
    EXPECT_EQ(Texto(forma, "txtAvisos"), "7");
    EXPECT_EQ(Texto(forma, "txtAnuncios"), "");
    EXPECT_TRUE(Control<QRadioButton>(forma, "optT").isChecked());

    const std::pair<const char*, const char*> escritos[]{{"txtAvisos", "30"},
                                                         {"txtMensajes", "8"},
                                                         {"txtSegReg", "4"},
                                                         {"txtEspera", "2"},
                                                         {"txtRetardo", "¡Llegó 'tarde'!"},
                                                         {"txtFalta", "<b>Falta"},
                                                         {"txtDepto", "Área"},
                                                         {"txtSup", "Jefe"},
                                                         {"txtPasswordMovil", "m0vil"}};
    for (const auto& [caja, texto] : escritos) Escribe(forma, caja, texto);
    for (const char* opcion : {"optTH", "chkVoz", "chkFoto"}) Pulsa(forma, opcion);
    for (int i = 0; i < 6; ++i) {
        Control<QTabWidget>(forma, "tabOpciones").setCurrentIndex(i);
        Retrata(forma, QString("frmConfig%1").arg(i));
    }
    Guion guion;
    guion.Atencion("La configuración se ha actualizado.");
    Pulsa(forma, "cmdAceptar");

    EXPECT_FALSE(forma.isVisible());
    // Fifteen rows: the fourteen that the form writes and UFPAGO, which it leaves as it was. The '
    // avisos ' row has been replaced by AVISOS, and the empty txtAnuncios is stored as 0.
    EXPECT_EQ(Guardado().join(','),
              "ANUNCI|0,AVISOS|30,DEPTO|Área,ESPERA|2,FALTA|<b>Falta,MENSAJ|8,MOVIL|m0vil,OPERA|TH,"
              "RET|¡Llegó 'tarde'!,SEGREG|4,SUPERV|Jefe,TECLA2|0,UFPAGO|1/3/2015,VOZ|1,WEBCAM|1");
    // std::tuple copies the globals. With references, the comparison after CargaConfig would set
    // them against themselves and could not fail.
    const auto enVigor = [] {
        return std::tuple(gsRet, gsFalta, giVoz, gsOpera, giSegReg, giTecla2, giWebCam, giEspera, gsDepto,
                          gsSuperv);
    };
    const auto alGuardar = enVigor();
    CargaConfig();
    EXPECT_EQ(alGuardar, enVigor());

    // An empty caption takes its default now, as it will at the next start.
    frmConfig otra;
    otra.show();
    Escribe(otra, "txtDepto", "");
    guion.Atencion("La configuración se ha actualizado.");
    Pulsa(otra, "cmdAceptar");
    EXPECT_EQ(gsDepto, "Departamento");
}

TEST_P(Config, UnGuardadoRechazadoOFallidoNoCambiaNada) {
    // The last key to be written is the one that fails.
    Sql("DROP TABLE CONFIG");
    Sql("CREATE TABLE CONFIG (cClave TEXT CHECK (cClave <> 'MOVIL'), cValor TEXT)");
    frmConfig forma;
    forma.show();
    Escribe(forma, "txtDepto", "Área");
    Escribe(forma, "txtAnuncios", "31");
    Pulsa(forma, "optH");
    // The first attempt warns about optH and then stops at the 31, before anything is written.
    // With both corrected, the second gets as far as the database and fails there.
    Guion guion;
    guion.Atencion("Recuerde que si utiliza sólo la huella*")
        .Atencion("El tiempo máximo de desplazamiento es de 30 segundos.");
    Pulsa(forma, "cmdAceptar");

    Escribe(forma, "txtAnuncios", "30");
    Pulsa(forma, "optTH");
    guion.Error("No se logró guardar la configuración.");
    Pulsa(forma, "cmdAceptar");
    EXPECT_TRUE(forma.isVisible());
    // An empty table shows that the keys written before the failing one were undone as well.
    EXPECT_EQ(Guardado(), QStringList());
    // The globals still hold their defaults, "T" and "Departamento", and not the "TH" and "Área"
    // of the form.
    EXPECT_EQ(gsOpera + gsDepto, "TDepartamento");
}

}  // namespace
