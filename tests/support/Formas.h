#pragma once

#include <QDate>
#include <QWidget>
#include <stdexcept>

// Works real forms by the names of their controls. A name that is not there throws.

template <class Tipo>
Tipo& Control(const QWidget& forma, const QString& nombre) {
    for (QObject* hijo : forma.findChildren<QObject*>(nombre)) {
        if (auto* control = dynamic_cast<Tipo*>(hijo)) return *control;
    }
    throw std::runtime_error((forma.objectName() + " has no such " + nombre).toStdString());
}

// The visible window or child window of that name, or null.
QWidget* Ventana(const QString& nombre);

// Fails when the button is disabled.
void Pulsa(QWidget& forma, const QString& boton);
// Replaces the text of a box as typing would, so its limits apply.
void Escribe(QWidget& forma, const QString& caja, const QString& texto);
void Escribe(QWidget& forma, const QString& selector, QDate dia);
// Selects the item of a list, or the first row of a grid, that has this text.
void Elige(QWidget& forma, const QString& lista, const QString& texto);

// What a box, label, button, list or date picker shows.
QString Texto(const QWidget& forma, const QString& control);
// Each row of a grid, or its headers, as the visible cells joined by "|".
QStringList Renglones(const QWidget& forma, const QString& rejilla = "grdDatos");
QString Encabezados(const QWidget& forma, const QString& rejilla = "grdDatos");

// Saves a picture of the window as $RAZOZU_TEST_SHOTS/<nombre>.png, when that variable is set.
void Retrata(QWidget& ventana, const QString& nombre = {});
