#pragma once

#include <QDate>

#include "support/Guion.h"

// Someone at the main window, who has only its commands and the controls of the forms that they open.
class Oficinista {
protected:
    using Uso = std::function<void(QWidget&)>;

    // Throws when that window is not on the screen.
    static QWidget& ALaVista(const QString& ventana);
    static QWidget& Abre(const QString& comando, const QString& ventana);
    // The same, for a window that asks for a range of days and has a search button; it may list employees.
    static QWidget& Busca(const QString& comando, const QString& ventana, QDate desde, QDate hasta);
    // Closes the child windows.
    static void Despeja();

    static void Llena(QWidget& forma, std::initializer_list<std::pair<QString, QString>> cajas);
    static void Marca(QWidget& forma, const QString& casilla, bool marcada);
    // Presses "new" on a list, works the dialog, accepts it and expects that answer.
    void Agrega(QWidget& lista, const QString& dialogo, const QString& respuesta, const Uso& uso,
                const QString& aceptar = "cmdAceptar");

    // The words of the page that a window shows, with one blank between them.
    static QString Pagina(QWidget& visor);

    Guion guion;
};
