/*
 * Watches the whole application for modal dialogs being shown and answers them from what the test
 * announced. eventFilter sees the show event and leaves the answer to the event loop; then
 * Contesta takes the next entry of cajas_ for a message box, and Usa the next of dialogos_ for the
 * rest. The two queues are separate, so order is checked within each but not between them.
 */
#include "support/Guion.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "support/Formas.h"
#include "support/Impresion.h"

Guion::Guion() {
    qApp->installEventFilter(this);
}

Guion::~Guion() {
    for (const CajaEsperada& caja : cajas_) ADD_FAILURE() << "This box never came: " << caja.texto;
    for (const DialogoEsperado& dialogo : dialogos_) ADD_FAILURE() << "This never opened: " << dialogo.nombre;
}

Guion& Guion::Atencion(const QString& texto) {
    return Caja(QMessageBox::Warning, "Atención", texto);
}

Guion& Guion::Error(const QString& texto) {
    return Caja(QMessageBox::Critical, "Error", texto);
}

Guion& Guion::Error(const QString& texto, QString& causa) {
    Error(texto);
    cajas_.back().causa = &causa;
    return *this;
}

Guion& Guion::Pregunta(const QString& titulo, const QString& texto, QMessageBox::StandardButton respuesta) {
    return Caja(QMessageBox::Question, titulo, texto, respuesta);
}

Guion& Guion::Caja(QMessageBox::Icon icono, const QString& titulo, const QString& texto,
                   QMessageBox::StandardButton respuesta) {
    cajas_.push_back({icono, titulo, texto, respuesta});
    return *this;
}

Guion& Guion::Dialogo(const QString& nombre, std::function<void(QWidget&)> uso) {
    dialogos_.push_back({nombre, std::move(uso)});
    return *this;
}

Guion& Guion::Archivo(const QString& ruta) {
    return Dialogo("QFileDialog", [ruta](QWidget& dialogo) {
        if (ruta.isEmpty()) return;
        // Otherwise accepting a file that exists would bring up one more box.
        static_cast<QFileDialog&>(dialogo).setOption(QFileDialog::DontConfirmOverwrite);
        Control<QLineEdit>(dialogo, "fileNameEdit").setText(ruta);
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own still runs.
        static_cast<QDialog&>(dialogo).accept();
    });
}

bool Guion::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Show || evento->spontaneous()) return false;
    const QPointer dialogo = qobject_cast<QDialog*>(objeto);
    // A progress box waits for nobody.
    if (!dialogo || !dialogo->isModal() || qobject_cast<QProgressDialog*>(dialogo)) return false;
    // The show event comes before exec() starts its loop, so the answer waits for that loop. The
    // dialog may be gone by then, hence the QPointer.
    QTimer::singleShot(0, this, [this, dialogo] {
        if (!dialogo || !dialogo->isVisible()) return;
        auto* caja = qobject_cast<QMessageBox*>(dialogo);
        caja ? Contesta(*caja) : Usa(*dialogo);
    });
    return false;
}

void Guion::Contesta(QMessageBox& caja) {
    if (cajas_.empty()) {
        ADD_FAILURE() << "Unexpected box: " << caja.text() << ' ' << caja.informativeText();
        return caja.reject();
    }
    // Taken off before the click, which can bring up the next box while this one is still being
    // handled.
    const CajaEsperada esperada = cajas_.front();
    cajas_.pop_front();
    const bool prefijo = esperada.texto.endsWith('*');
    // For "Fallo*", the box "Fallo al leer" is cut to its first 5 characters and given a "*", so
    // the two are equal.
    EXPECT_EQ(prefijo ? caja.text().left(esperada.texto.size() - 1) + '*' : caja.text(), esperada.texto)
        << caja.informativeText();
    EXPECT_EQ(caja.windowTitle(), esperada.titulo);
    EXPECT_EQ(caja.icon(), esperada.icono) << esperada.texto;
    if (esperada.causa) *esperada.causa = caja.informativeText();
    QAbstractButton* boton = caja.button(esperada.respuesta);
    boton ? boton->click() : caja.reject();
}

void Guion::Usa(QDialog& dialogo) {
    const QPointer vivo = &dialogo;
    if (dialogos_.empty() || (dialogos_.front().nombre != dialogo.objectName() &&
                              dialogos_.front().nombre != dialogo.metaObject()->className())) {
        ADD_FAILURE() << "Unexpected dialog: " << dialogo.objectName() << ' ' << dialogo.windowTitle();
    } else {
        const auto uso = std::move(dialogos_.front().uso);
        dialogos_.pop_front();
        // An exception must not travel through Qt's event loop, so it becomes a failure here.
        try {
            uso(dialogo);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // A dialog left open would keep its exec() from returning and hang the test; uso may also have
    // deleted it.
    if (vivo && vivo->isVisible()) vivo->reject();
}
