/*
 * Works the catalogues of messages, notices, announcements, news, personal notices and annotations
 * through their windows, on both database engines. A test opens a list, scripts the dialog and the
 * notice that should follow, presses a button, and then compares the rows in the table or the
 * grid. Rows are compared as text with bars between the columns, where an empty column leaves
 * nothing between two bars.
 */
#include <QColorDialog>
#include <QListWidget>
#include <QTest>

#include "controls/Escritorio.h"
#include "messages/frmAnotaciones.h"
#include "messages/frmAnuncios.h"
#include "messages/frmAvisos.h"
#include "messages/frmAvisosPer.h"
#include "messages/frmMensajes.h"
#include "messages/frmNoticias.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Uso = std::function<void(QWidget&)>;

class Textos : public ConAmbosMotores {
protected:
    // Opens the dialog with `boton`, works it, and accepts it.
    void Guarda(QWidget& lista, const QString& boton, const QString& nombre, const QString& respuesta,
                const Uso& uso = {}) {
        // The script goes in before the button is pressed, as the dialog opens during that press.
        // `uso` may be left out to accept the dialog as it comes.
        guion.Atencion(respuesta).Dialogo(nombre, [&](QWidget& dialogo) {
            if (uso) uso(dialogo);
            Retrata(dialogo);
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(lista, boton);
        Retrata(lista);
    }

    void EligeColor(QWidget& dialogo, const QString& muestra, QColor color, bool acepta = true) {
        // Without `acepta` the color is set but the dialog is not accepted, so the sample should
        // keep the color it had.
        guion.Dialogo("dlgColor", [=](QWidget& colores) {
            static_cast<QColorDialog&>(colores).setCurrentColor(color);
            if (acepta) static_cast<QDialog&>(colores).accept();
        });
        QTest::mouseClick(&Control<QWidget>(dialogo, muestra), Qt::LeftButton);
    }

    // The data is BMP whatever the name says, so Posada.JPG can be previewed only by a reader that
    // looks past the extension.
    static void PonImagen(const QString& nombre, QColor color) {
        QImage imagen(40, 30, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(Ruta(kCarpetaImagenes) + '/' + nombre, "BMP"));
    }

    // Invalid without a picture.
    static QColor VistaPrevia(QWidget& dialogo) {
        // One pixel is enough, since the test pictures are filled with a single color.
        const QPixmap imagen = Control<QLabel>(dialogo, "imgImagen").pixmap();
        return imagen.isNull() ? QColor() : imagen.toImage().pixelColor(5, 5);
    }

    Guion guion;
};
EN_AMBOS_MOTORES(Textos);

TEST_P(Textos, CadaCatalogoGuardaSusValoresInicialesYLosElimina) {
    // The first day, the last day and the flag that a new row gets when nobody touches the dialog.
    // For MENSAJES the whole row reads "1||2015-03-02|2015-03-02|0|-2147483633|-2147483633", with
    // an empty text after the id.
    const QString hoy = "2015-03-02|2015-03-02|0";
    const QString gris = "|-2147483633";
    const struct {
        QWidget* lista;
        QString dialogo, tabla, sujeto, fila;
    } casos[] = {
        {AbreHija<frmMensajes>(), "frmABCMensajes", "MENSAJES", "El mensaje", "1||" + hoy + gris.repeated(2)},
        {AbreHija<frmAvisos>(), "frmABCAvisos", "AVISOS", "El aviso", "1||" + hoy + gris.repeated(2)},
        {AbreHija<frmAnuncios>(), "frmABCAnuncios", "ANUNCIOS", "El anuncio",
         "1||||" + hoy + gris.repeated(4) + '|'},
        {AbreHija<frmNoticias>(), "frmABCNoticias", "NOTICIAS", "La noticia",
         "1|||" + hoy + gris.repeated(3) + '|'},
        {AbreHija<frmAvisosPer>(), "frmABCPersonales", "AVISOSPER", "El aviso", "1|||" + hoy},
        {AbreHija<frmAnotaciones>(), "frmABCAnotacion", "ANOTACIONES", "La anotación", "1|2015-03-02||"},
    };
    for (const auto& caso : casos) {
        // No `uso` is passed, so what gets stored is just the initial values of the dialog.
        Guarda(*caso.lista, "cmdNuevo", caso.dialogo, caso.sujeto + " se ha agregado.");
        EXPECT_THAT(Consulta("SELECT * FROM " + caso.tabla), ElementsAre(caso.fila));

        guion.Pregunta("Eliminar", "¿En verdad desea eliminar " + caso.sujeto.toLower() + ".?",
                       QMessageBox::Yes);
        Guarda(*caso.lista, "cmdEliminar", caso.dialogo, caso.sujeto + " se ha eliminado.",
               [](QWidget& dialogo) {
                   // Picks the editors by the start of their names and leaves out those beginning
                   // with txtNombre and lblImagen. Thus txtNota has to be disabled while a row is
                   // being deleted, and txtNombre is not looked at.
                   const QRegularExpression editor("^(txt(?!Nombre)|dte|chk|lst|lbl(?!Imagen))");
                   for (const QWidget* control : dialogo.findChildren<QWidget*>(editor)) {
                       EXPECT_FALSE(control->isEnabled()) << control->objectName();
                   }
               });
        EXPECT_THAT(Renglones(*caso.lista), IsEmpty());
    }
}

TEST_P(Textos, UnMensajeGuardaSuVigenciaYSusColores) {
    QWidget& lista = *AbreHija<frmMensajes>();
    Guarda(lista, "cmdNuevo", "frmABCMensajes", "El mensaje se ha agregado.", [&](QWidget& dialogo) {
        // The apostrophe must reach the table as data, and the space at the end must be kept, as
        // the list shows below.
        Escribe(dialogo, "txtTexto", "¡Felicidades, O'Farrill! ");
        Escribe(dialogo, "dteFin", QDate(2015, 4, 1));
        Pulsa(dialogo, "chkActivar");
        EligeColor(dialogo, "lblFondoMensaje", Qt::red);
        // This color is not accepted, so the text color stays at its initial -2147483633 in the
        // row.
        EligeColor(dialogo, "lblColorMensaje", Qt::green, false);
    });
    EXPECT_THAT(Renglones(lista), ElementsAre("¡Felicidades, O'Farrill! |02/03/2015|01/04/2015|1"));
    // Red is stored as 255, with the red component in the lowest byte.
    EXPECT_THAT(Consulta("SELECT cColorTexto, cColorFondo FROM MENSAJES"), ElementsAre("-2147483633|255"));

    Guarda(lista, "cmdModificar", "frmABCMensajes", "El mensaje se ha modificado.", [&](QWidget& dialogo) {
        // The dialog must show the stored 255 as red again, and changing the other color must not
        // alter it.
        EXPECT_EQ(Control<QWidget>(dialogo, "lblFondoMensaje").palette().window().color(), QColor(Qt::red));
        EligeColor(dialogo, "lblColorMensaje", Qt::white);
    });
    EXPECT_THAT(Consulta("SELECT cColorTexto, cColorFondo FROM MENSAJES"), ElementsAre("16777215|255"));
}

TEST_P(Textos, LaImagenDeUnAnuncioSoloCambiaAlElegirOtra) {
    PonImagen("Posada.JPG", Qt::blue);
    PonImagen("logo.bmp", Qt::red);
    EscribeArchivo(kCarpetaImagenes + "/rota.gif", "GIF89a");
    // The colors are left out, so that iFondo starts as NULL.
    Sql("INSERT INTO ANUNCIOS(cTitulo, cAnuncio, cPie) VALUES ('Posada', 'El viernes a las 7', 'Los "
        "esperamos')");
    QWidget& lista = *AbreHija<frmAnuncios>();

    // Each case gives the stored name, the entry chosen if there is one, the color of the preview
    // and the name that remains. An empty choice clears the picture. A file that cannot be drawn
    // has no preview but is still saved. " posada.jpg " finds its file despite the spaces and the
    // case, and takes the file's spelling when saved.
    const struct {
        QString guardada;
        std::optional<QString> elegida;
        QColor vista;
        QString queda;
    } casos[] = {
        {"borrada.jpg", {}, {}, "borrada.jpg"},       {"logo.bmp", "", {}, ""},
        {"logo.bmp", "rota.gif", {}, "rota.gif"},     {"borrada.jpg", "logo.bmp", Qt::red, "logo.bmp"},
        {" posada.jpg ", {}, Qt::blue, "Posada.JPG"},
    };
    for (const auto& caso : casos) {
        Sql("UPDATE ANUNCIOS SET cImagen = ? WHERE 1=1", {caso.guardada});
        Guarda(lista, "cmdModificar", "frmABCAnuncios", "El anuncio se ha modificado.",
               [&](QWidget& dialogo) {
                   auto& imagenes = Control<QListWidget>(dialogo, "lstImagen");
                   // Passing through the list with the Tab key must not select an entry, or the
                   // stored name borrada.jpg would be replaced without anyone choosing so.
                   QFocusEvent dePaso(QEvent::FocusIn, Qt::TabFocusReason);
                   QApplication::sendEvent(&imagenes, &dePaso);
                   // borrada.jpg is the one stored name without a file, hence the one that starts
                   // with no selection.
                   EXPECT_EQ(imagenes.selectedItems().empty(), caso.guardada == "borrada.jpg");
                   if (caso.elegida) Elige(dialogo, "lstImagen", *caso.elegida);
                   EXPECT_EQ(VistaPrevia(dialogo), caso.vista) << caso.queda;
               });
        // iFondo has to stay NULL: saving must not fill in a color that the user did not set.
        EXPECT_THAT(Consulta("SELECT cImagen, iFondo FROM ANUNCIOS"), ElementsAre(caso.queda + "|NULL"));
    }
}

TEST_P(Textos, UnaNoticiaCuentaSusSaltosDeLineaYNoCruzaSusColores) {
    QWidget& lista = *AbreHija<frmNoticias>();
    Guarda(lista, "cmdNuevo", "frmABCNoticias", "La noticia se ha agregado.", [&](QWidget& dialogo) {
        Escribe(dialogo, "txtTitulo", "Nuevo comedor");
        // Each line break is stored as two characters, so the opening takes 4 + 2 + 3 + 2 = 11. Of
        // the 300 letters 243 are kept, which makes 254 in all.
        Escribe(dialogo, "txtNoticia", "Abre\nhoy\n" + QString(300, 'x'));
        // Three different colors, so that two swapped columns would show: red is 255, green 65280
        // and blue 16711680.
        EligeColor(dialogo, "lblTitulo", Qt::red);
        EligeColor(dialogo, "lblNoticia", Qt::green);
        EligeColor(dialogo, "lblFondo", Qt::blue);
    });
    EXPECT_THAT(Consulta("SELECT cNoticia, iTitulo, iTexto, iFondo FROM NOTICIAS"),
                ElementsAre("Abre\r\nhoy\r\n" + QString(243, 'x') + "|255|65280|16711680"));
    EXPECT_THAT(Renglones(lista), ElementsAre("Nuevo comedor|02/03/2015|02/03/2015|0"));
}

TEST_P(Textos, LosAvisosPersonalesVanPorEmpleado) {
    // This row has no dates or flag, and the list must show them as empty columns. It was inserted
    // first but is listed after employee 100.
    Sql("INSERT INTO AVISOSPER(cNumEmp, cAviso) VALUES ('200', 'Entregue su uniforme')");
    QWidget& lista = *AbreHija<frmAvisosPer>();
    Guarda(lista, "cmdNuevo", "frmABCPersonales", "El aviso se ha agregado.", [](QWidget& dialogo) {
        Escribe(dialogo, "txtNumEmp", "100");
        Escribe(dialogo, "txtTexto", "Pase a Recursos Humanos");
        Escribe(dialogo, "dteInicio", QDate(2015, 3, 9));
    });
    EXPECT_THAT(Renglones(lista), ElementsAre("100|Pase a Recursos Humanos|09/03/2015|02/03/2015|0",
                                              "200|Entregue su uniforme|||"));
}

TEST_P(Textos, UnaAnotacionMuestraElNombreDeSuEmpleado) {
    // The stray spaces are part of the test: the dialog has to show "María José Peña Ortiz" with
    // single spaces.
    AltaEmpleado("100", "María José ", " Peña Ortiz");
    // A note whose number belongs to no registered employee must still be listed. Being older, it
    // comes second.
    Sql("INSERT INTO ANOTACIONES(dFecha, cNumEmp, cNota) VALUES (?, '050', 'Anterior')",
        {QDate(2015, 2, 27)});
    QWidget& lista = *AbreHija<frmAnotaciones>();
    Guarda(lista, "cmdNuevo", "frmABCAnotacion", "La anotación se ha agregado.", [](QWidget& dialogo) {
        // The quotes must be taken as part of the number, so no employee is found and the name
        // stays empty.
        Escribe(dialogo, "txtNumEmp", "100' OR '1'='1");
        EXPECT_EQ(Texto(dialogo, "txtNombre"), "");
        // The leading space is stored as typed, yet the employee 100 is found when the note is
        // opened again.
        Escribe(dialogo, "txtNumEmp", " 100");
        Escribe(dialogo, "txtNota", "Cita médica.\nTrajo comprobante.");
    });
    EXPECT_THAT(Renglones(lista),
                ElementsAre("02/03/2015| 100|Cita médica.\r\nTrajo comprobante.", "27/02/2015|050|Anterior"));

    // The row is looked up with its space, as the list shows it.
    Elige(lista, "grdDatos", " 100");
    Guarda(lista, "cmdModificar", "frmABCAnotacion", "La anotación se ha modificado.", [](QWidget& dialogo) {
        EXPECT_EQ(Texto(dialogo, "txtNombre"), "María José Peña Ortiz");
        // The break is stored as two characters and comes back as one in the editor.
        EXPECT_EQ(Texto(dialogo, "txtNota"), "Cita médica.\nTrajo comprobante.");
    });
}

}  // namespace
