#include "controls/Cajas.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

int Muestra(QWidget* padre, QMessageBox::Icon icono, const QString& titulo, const QString& texto,
            const QString& causa = {}) {
    const bool pregunta = icono == QMessageBox::Question;
    // On the heap, because its parent may be deleted while it waits.
    const QPointer caja =
        new QMessageBox(icono, titulo, texto, pregunta ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                        padre && padre->isVisible() ? padre : QApplication::activeWindow());
    if (pregunta) caja->setDefaultButton(QMessageBox::No);
    caja->setInformativeText(causa);
    for (QLabel* etiqueta : caja->findChildren<QLabel*>()) etiqueta->setTextFormat(Qt::PlainText);
    const int respuesta = caja->exec();
    delete caja;
    return respuesta;
}

}  // namespace

void Atencion(QWidget* padre, const QString& texto, const QString& titulo) {
    Muestra(padre, QMessageBox::Warning, titulo, texto);
}

void AtencionConPitido(QWidget* padre, const QString& texto) {
    QApplication::beep();
    Atencion(padre, texto);
}

void Informa(QWidget* padre, const QString& texto) {
    Muestra(padre, QMessageBox::Information, "Atención", texto);
}

void MuestraError(QWidget* padre, const QString& texto, const QString& causa) {
    Muestra(padre, QMessageBox::Critical, "Error", texto, causa);
}

bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto) {
    return Muestra(padre, QMessageBox::Question, titulo, texto) == QMessageBox::Yes;
}

bool Intenta(QWidget* padre, const QString& fallo, const std::function<void()>& trabajo) {
    try {
        trabajo();
        return true;
    } catch (const std::exception& error) {
        MuestraError(padre, fallo, error.what());
        return false;
    }
}
