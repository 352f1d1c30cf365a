/*
 * Finds widgets by object name and works or reads them as a person would. The functions that act
 * on a control go through Habilitado, so a disabled one throws, while those that read accept it as
 * it is. Grids are read from their model, leaving out hidden columns. Retrata does nothing unless
 * the environment asks for pictures.
 */
#include "support/Formas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include "support/Impresion.h"

namespace {

template <class Tipo>
Tipo& Habilitado(QWidget& forma, const QString& nombre) {
    Tipo& control = Control<Tipo>(forma, nombre);
    // click() on a disabled button does nothing, without a word, and setters work on disabled
    // widgets, so a test would otherwise go on unaware.
    if (!control.isEnabled()) throw std::runtime_error((nombre + " is disabled").toStdString());
    return control;
}

QString Visibles(const QTableView& rejilla, const std::function<QVariant(int)>& celda) {
    QStringList textos;
    for (int columna = 0; columna < rejilla.model()->columnCount(); ++columna) {
        if (!rejilla.isColumnHidden(columna)) textos << celda(columna).toString();
    }
    return textos.join('|');
}

}  // namespace

QWidget* Ventana(const QString& nombre) {
    // Goes over child widgets as well as windows, so a panel inside a form is found once it shows.
    for (QWidget* ventana : QApplication::allWidgets()) {
        if (ventana->objectName() == nombre && ventana->isVisible()) return ventana;
    }
    return nullptr;
}

void Pulsa(QWidget& forma, const QString& boton) {
    Habilitado<QAbstractButton>(forma, boton).click();
}

void Escribe(QWidget& forma, const QString& caja, const QString& texto) {
    // Looked up as a plain QWidget first because the box may be of either kind; one that is
    // neither throws in Control below.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&Habilitado<QWidget>(forma, caja))) {
        memo->clear();
        return memo->insertPlainText(texto);
    }
    auto& linea = Control<QLineEdit>(forma, caja);
    linea.clear();
    // One character at a time, so that a validator drops only the ones it refuses: with digits
    // only, "1a2" leaves "12", where a single insert would leave nothing.
    for (const QChar letra : texto) linea.insert(letra);
}

void Escribe(QWidget& forma, const QString& selector, QDate dia) {
    Habilitado<QDateEdit>(forma, selector).setDate(dia);
}

void Elige(QWidget& forma, const QString& lista, const QString& texto) {
    QWidget& control = Habilitado<QWidget>(forma, lista);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        const int indice = combo->findText(texto);
        if (indice >= 0) return combo->setCurrentIndex(indice);
    } else if (auto* vista = qobject_cast<QAbstractItemView*>(&control)) {
        const QAbstractItemModel& modelo = *vista->model();
        for (int renglon = 0; renglon < modelo.rowCount(); ++renglon) {
            for (int columna = 0; modelo.hasIndex(renglon, columna); ++columna) {
                const QModelIndex celda = modelo.index(renglon, columna);
                // The first match wins, row by row and left to right, hidden columns included.
                if (celda.data() == texto) return vista->setCurrentIndex(celda);
            }
        }
    }
    throw std::runtime_error((lista + " does not have " + texto).toStdString());
}

QString Texto(const QWidget& forma, const QString& control) {
    const QWidget& hallado = Control<QWidget>(forma, control);
    // A QListWidget has no text property of its own, so its current item is asked; with none, this
    // gives an empty string.
    if (auto* lista = qobject_cast<const QListWidget*>(&hallado))
        return lista->currentIndex().data().toString();
    for (const char* propiedad : {"currentText", "plainText", "text"}) {
        if (const QVariant texto = hallado.property(propiedad); texto.isValid()) return texto.toString();
    }
    throw std::runtime_error((control + " shows no text").toStdString());
}

QStringList Renglones(const QWidget& forma, const QString& rejilla) {
    const auto& vista = Control<QTableView>(forma, rejilla);
    QStringList renglones;
    for (int renglon = 0; renglon < vista.model()->rowCount(); ++renglon) {
        renglones << Visibles(vista,
                              [&](int columna) { return vista.model()->index(renglon, columna).data(); });
    }
    return renglones;
}

QString Encabezados(const QWidget& forma, const QString& rejilla) {
    const auto& vista = Control<QTableView>(forma, rejilla);
    return Visibles(vista, [&](int columna) { return vista.model()->headerData(columna, Qt::Horizontal); });
}

void Retrata(QWidget& ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("RAZOZU_TEST_SHOTS");
    if (carpeta.isEmpty()) return;
    // Runs the event loop for a while, so that pending layout and painting are done when the
    // picture is taken.
    QTest::qWait(300);
    ventana.window()->grab().save(carpeta + '/' + (nombre.isEmpty() ? ventana.objectName() : nombre) +
                                  ".png");
}
