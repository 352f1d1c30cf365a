/*
 * Works the program through its main window: commands open windows, which are found by name, and
 * their controls are then filled and pressed. Whatever raises a dialog is preceded by its script
 * in guion, because the press does not return until the dialog is dealt with.
 */
#include "system/Oficinista.h"

#include <QAction>
#include <QMdiArea>
#include <QTextDocumentFragment>

#include "platform/browser/Browser.h"
#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"
#include "support/Formas.h"

QWidget& Oficinista::ALaVista(const QString& ventana) {
    if (QWidget* hallada = Ventana(ventana)) return *hallada;
    throw std::runtime_error((ventana + " is not on the screen").toStdString());
}

QWidget& Oficinista::Abre(const QString& comando, const QString& ventana) {
    // The command's handlers run inside trigger, so the window must be there when it returns.
    Control<QAction>(ALaVista("mdiInicio"), comando).trigger();
    return ALaVista(ventana);
}

QWidget& Oficinista::Busca(const QString& comando, const QString& ventana, QDate desde, QDate hasta) {
    QWidget& forma = Abre(comando, ventana);
    Escribe(forma, "dteInicio", desde);
    Escribe(forma, "dteFin", hasta);
    if (forma.findChild<QCheckBox*>("chkTodos")) Marca(forma, "chkTodos", true);
    Pulsa(forma, "cmdBuscar");
    return forma;
}

void Oficinista::Despeja() {
    ALaVista("mdiInicio").findChild<QMdiArea*>()->closeAllSubWindows();
    // Windows deleted on closing are only marked for it. This destroys them now, so that a later
    // search by name cannot find an old one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Oficinista::Llena(QWidget& forma, std::initializer_list<std::pair<QString, QString>> cajas) {
    for (const auto& [caja, texto] : cajas) Escribe(forma, caja, texto);
}

void Oficinista::Marca(QWidget& forma, const QString& casilla, bool marcada) {
    // A press toggles the box, so one that is already right is left alone.
    if (Control<QCheckBox>(forma, casilla).isChecked() != marcada) Pulsa(forma, casilla);
}

void Oficinista::Agrega(QWidget& lista, const QString& dialogo, const QString& respuesta, const Uso& uso,
                        const QString& aceptar) {
    // Captures copies, so the script does not depend on the caller's arguments.
    guion.Dialogo(dialogo, [=, this](QWidget& abierto) {
        uso(abierto);
        // Announced after the dialog is filled in, just before the press that brings it.
        guion.Atencion(respuesta);
        Pulsa(abierto, aceptar);
    });
    Pulsa(lista, "cmdNuevo");
}

QString Oficinista::Pagina(QWidget& visor) {
    const QByteArray html = platform::readFile(Control<platform::Browser>(visor, "webRep").path());
    // Pictures turn into placeholder characters, removed before blanks are collapsed so that no
    // double ones remain.
    return QTextDocumentFragment::fromHtml(platform::fromWindows1252(html))
        .toPlainText()
        .remove(QChar::ObjectReplacementCharacter)
        .simplified();
}
