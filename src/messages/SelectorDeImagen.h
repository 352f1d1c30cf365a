#pragma once

#include <QLabel>
#include <QListWidget>

// The pictures that the terminal's texts can show, beside a preview of the chosen one.
class SelectorDeImagen : public QWidget {
public:
    // `vista` is the size of the preview, in twips.
    SelectorDeImagen(const QString& etiqueta, QSize vista);

    // The file's name; empty for no picture. A name that is not in the folder selects nothing, and is kept
    // until the user chooses another.
    QString Nombre() const { return lblImagen->text(); }
    void Nombre(const QString& nombre);

private:
    void Muestra(const QString& nombre);

    QListWidget* const lstImagen;
    QLabel* const imgImagen;
    QLabel* const lblImagen;
};
