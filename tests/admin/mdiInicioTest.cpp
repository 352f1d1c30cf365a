/*
 * Exercises the main window: its ribbon buttons, child windows, permissions, exit, company logo
 * and help. The fixture sets the profile before it builds the window, and Boton finds a button by
 * visiting the tabs as a user would. Most cases then look at the open child windows through Hijas,
 * or by object name. Message boxes and modal dialogs are scripted in guion before the action that
 * opens them.
 */
#include <QAction>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "admin/BandaSuperior.h"
#include "admin/mdiInicio.h"
#include "controls/Escritorio.h"
#include "core/Producto.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

const QString kSalir = "¿En verdad desea salir del sistema?";

class Principal : public ConInstalacion {
protected:
    void Entra(int perfil = kPerfilAdministrador) {
        giPerfil = perfil;
        ventana = new mdiInicio;
        ventana->show();
    }

    // With the mouse, on whichever tab has the button.
    void Boton(const QString& id) {
        auto& ribbon = Control<Ribbon>(*ventana, "Ribbon1");
        // The tabs are copied because each click makes the ribbon lay itself out again, which
        // would upset a loop over its own list.
        for (const auto& pestana : std::vector(ribbon.Acomodo().pestanas)) {
            QTest::mouseClick(&ribbon, Qt::LeftButton, {}, pestana.lugar.center());
            for (const auto& boton : ribbon.Acomodo().botones) {
                if (boton.id != id) continue;
                EXPECT_FALSE(boton.icono.pixmap(32).isNull()) << id;
                // The corner is clicked, to show that a button responds right up to its edge.
                // Returning at once also avoids going on through a list that the click may have
                // changed.
                return QTest::mouseClick(&ribbon, Qt::LeftButton, {}, boton.lugar.topLeft());
            }
        }
        ADD_FAILURE() << "No such button: " << id;
    }

    QMdiArea& Area() { return *ventana->findChild<QMdiArea*>(); }
    QList<QMdiSubWindow*> Hijas() {
        // A closed child that is due for deletion stays in the area's list until its deferred
        // delete is delivered, so those events are flushed before counting.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Area().subWindowList();
    }

    Guion guion;
    mdiInicio* ventana = nullptr;
};

struct Caso {
    const char* boton;
    const char* forma;
    bool restringido = false;
};

// The flag marks the windows that an editor may not open. There are eleven, the same number that
// the test of disabled commands expects.
constexpr Caso kBotones[]{{"MENSAJES", "frmMensajes"},
                          {"ANUNCIOS", "frmAnuncios"},
                          {"NOTICIAS", "frmNoticias"},
                          {"AVISOSGEN", "frmAvisos"},
                          {"AVISOSPER", "frmAvisosPer"},
                          {"CONFIGURAR", "frmConfig", true},
                          {"HORARIOS", "frmHorarios", true},
                          {"USUARIOS", "frmUsuarios", true},
                          {"PUESTOS", "frmPuestos", true},
                          {"DEPTOS", "frmDep", true},
                          {"SUPERVISORES", "frmSupervisor", true},
                          {"PERSONAL", "frmPersonal", true},
                          {"CATEGORIAS", "frmCategorias", true},
                          {"BONOS", "frmDescuentos", true},
                          {"REPASISTENCIAS", "frmRepAsistencias"},
                          {"REPPERSONAL", "frmRepRetardos"},
                          {"REPVACACIONES", "frmRepVac"},
                          {"REPPAGOS", "frmRepPagos"},
                          {"REGENTRADAS", "frmRepRegistro", true},
                          {"ANOTACIONES", "frmAnotaciones"},
                          {"SUELDOS", "frmRepSueldos", true},
                          {"CREDENCIALES", "frmCredencial"}};

TEST_F(Principal, CadaBotonAbreSuVentanaALaVistaAunEnUnaPantallaChica) {
    Entra();
    ventana->showNormal();
    ventana->resize(1024, 600);
    QApplication::processEvents();
    for (const Caso& caso : kBotones) {
        Boton(caso.boton);
        // The second click must bring back the open window and not add another.
        Boton(caso.boton);
        EXPECT_EQ(Hijas().size(), 1) << caso.boton;
        for (QMdiSubWindow* hija : Hijas()) {
            EXPECT_EQ(hija->widget()->objectName(), caso.forma);
            EXPECT_TRUE(Area().viewport()->rect().contains(hija->pos())) << caso.forma;
            Retrata(*hija->widget());
            // Closed so that the next button starts from an empty area and the count of 1 holds.
            hija->close();
        }
    }
}

TEST_F(Principal, CadaPestanaTieneElTerminalElAcercaDeYLaSalida) {
    giPuertoWeb = 0;
    Entra();
    ventana->showNormal();
    ventana->resize(1024, 600);
    QApplication::processEvents();
    for (const QString pestana : {"1", "2", "3", "4"}) {
        // The first tab's button has no number in its id, unlike its ACERCADE1 and SALIDA1.
        Boton(pestana == "1" ? "PRUEBA" : "PRUEBA" + pestana);
        ASSERT_TRUE(Ventana("frmRiduzevi")) << pestana;
        Ventana("frmRiduzevi")->close();
        guion.Dialogo("frmAcercaDe", [](QWidget&) {});
        Boton("ACERCADE" + pestana);
        // Answering No keeps the window open for the next tab.
        guion.Pregunta("Salida", kSalir, QMessageBox::No);
        Boton("SALIDA" + pestana);
    }
}

TEST_F(Principal, UnEditorNoEjecutaLosOnceComandosDeNingunModo) {
    // Any profile value other than the administrator's should be limited. The users test shows 2
    // listed as EDITOR.
    Entra(2);
    int restringidos = 0;
    for (QAction* comando : ventana->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (comando->isEnabled()) continue;
        ++restringidos;
        // A disabled action ignores trigger, so it is enabled by force. That shows that the
        // command checks the profile itself and does not depend on being greyed out.
        comando->setEnabled(true);
        comando->trigger();
    }
    EXPECT_EQ(restringidos, 11);
    EXPECT_EQ(Hijas().size(), 0);
    for (const Caso& caso : kBotones) {
        Boton(caso.boton);
        // The same limits are tried through the ribbon: a window must be absent exactly when its
        // row is restricted.
        EXPECT_EQ(Ventana(caso.forma) == nullptr, caso.restringido) << caso.boton;
    }
}

TEST_F(Principal, UnaHijaMinimizadaSigueAbiertaYSeCierraComoLasDemas) {
    Entra();
    Boton("USUARIOS");
    QMdiSubWindow* usuarios = Hijas().first();
    usuarios->showMinimized();
    Boton("USUARIOS");
    ASSERT_EQ(Hijas().size(), 1);
    EXPECT_FALSE(usuarios->isMinimized());

    // By default QMdiArea maximizes the next child to be activated when the current one is
    // maximized. The new window must not inherit that.
    usuarios->showMaximized();
    Boton("CONFIGURAR");
    EXPECT_FALSE(Hijas().last()->isMaximized());
    Pulsa(*Ventana("frmConfig"), "cmdCancelar");

    usuarios->showMinimized();
    // Closing the frame has to finish the dialog inside it exactly once, even while it is
    // minimized.
    const QSignalSpy cerrada(static_cast<QDialog*>(usuarios->widget()), &QDialog::finished);
    usuarios->close();
    EXPECT_EQ(cerrada.size(), 1);
    EXPECT_EQ(Hijas().size(), 0);

    Sql("DROP TABLE USUARIOS");
    guion.Error(kFalloAlLeer);
    Boton("USUARIOS");
    // A form that cannot read its data must not leave an empty child behind.
    EXPECT_EQ(Hijas().size(), 0);
}

TEST_F(Principal, SalirPreguntaPrimero) {
    Entra();
    const QSignalSpy termina(ventana, &mdiInicio::Termina);
    Boton("PUESTOS");
    guion.Pregunta("Salida", kSalir, QMessageBox::No);
    Boton("SALIDA3");
    EXPECT_TRUE(Ventana("frmPuestos"));
    EXPECT_EQ(termina.size(), 0);

    guion.Pregunta("Salida", kSalir, QMessageBox::Yes);
    // This time the exit starts from the window itself, which must ask the same question as the
    // button. Termina is sent after the Yes and not after the earlier No.
    ventana->close();
    EXPECT_EQ(Hijas().size(), 0);
    EXPECT_EQ(termina.size(), 1);
}

TEST_F(Principal, SinLogotipoYEnAcercaDeSeVeLaEmpresa) {
    gsEmpresa = "Muñoz & <b>Hijos</b>";
    // A file that is there but cannot be read as an image counts as no logo, so the panel shows
    // the company name. Its & and tags must come through as plain text.
    EscribeArchivo("Credenciales/LOGOTIPO.gif", "roto");
    Entra();
    EXPECT_EQ(Texto(*ventana, "imgLogoEmpresa"), gsEmpresa);
    guion.Dialogo("frmAcercaDe", [](QWidget& caja) {
        EXPECT_EQ(Texto(caja, "lblEmpresa"), gsEmpresa);
        EXPECT_EQ(Texto(caja, "lblVersion"), kVersion);
        Retrata(caja);
    });
    Boton("ACERCADE2");
    guion.Caja(QMessageBox::NoIcon, "Acerca de " + kProducto, kProducto + '*');
    // The menu command shows a simple message box, whereas the ribbon button opens frmAcercaDe.
    Control<QAction>(*ventana, "mnuAcercaDe").trigger();
}

TEST_F(Principal, LaAyudaSeReproduceODicePorQueNo) {
    Entra();
    const auto abre = [this] {
        // Removes the previous window so that the file is tried afresh. On the first call there is
        // none, and deleting null does nothing.
        delete Ventana("frmAVI");
        Control<QAction>(*ventana, "mnuAyuda").trigger();
        auto& animacion = Control<QLabel>(*Ventana("frmAVI"), "Animation1");
        // Playback has no fixed moment of success, so the wait ends with the first frame or the
        // first message, whichever comes.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !animacion.pixmap().isNull() || !animacion.text().isEmpty(); }, 120'000));
        // Drops whatever detail follows the colon. An empty result means that a picture arrived
        // without a message.
        return animacion.text().section(':', 0, 0);
    };
    EXPECT_EQ(abre(), "");
    Retrata(*Ventana("frmAVI"));
    EscribeArchivo("AYUDA.AVI", "no es un video");
    EXPECT_EQ(abre(), "No se logró reproducir el archivo de ayuda");
    QFile::remove(Ruta("AYUDA.AVI"));
    EXPECT_EQ(abre(), "No se encontró el archivo de ayuda");
}

TEST(Logotipo, SeAjustaASuPanel) {
    // A small image becomes a 495 square whatever its shape. Large ones keep their proportions: a
    // wide one is held to 2275 across (2275 / 3 = 758) and a tall one to 1135 high (1135 / 3 =
    // 378), while a square one stops at 1095.
    EXPECT_EQ(AjustaLogotipo({400, 300}), QSize(495, 495));
    EXPECT_EQ(AjustaLogotipo({3000, 1000}), QSize(2275, 758));
    EXPECT_EQ(AjustaLogotipo({1000, 3000}), QSize(378, 1135));
    EXPECT_EQ(AjustaLogotipo({3000, 3000}), QSize(1095, 1095));
}

}  // namespace
