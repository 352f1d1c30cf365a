#pragma once

#include <QDialog>
#include <optional>

class usrFondoBoton;

// The base of every window but the main one. It can be shown modally with exec(), on its own with show(),
// or inside the main window with MuestraHija. Enter presses the focused button and elsewhere acts as Tab.
class Forma : public QDialog {
    Q_OBJECT

public:
    enum Borde { kFijo, kAjustable };

    Forma(const QString& nombre, const QString& leyenda, QWidget* padre = nullptr);

    // The designed size in twips. The window grows past it where its layout would clip something.
    void Dimensiona(int ancho, int alto, Borde borde);
    Borde TipoDeBorde() const { return borde_; }

    // A child window's place in twips; without one it is centred.
    void Coloca(int izquierda, int arriba);
    const std::optional<QPoint>& Lugar() const { return lugar_; }

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

protected:
    // The usual arrangement: a banner, the body within a margin, and the button strip. Either end may be
    // null. Tab then follows the order in which the controls were added.
    void Arma(QWidget* encabezado, QWidget* cuerpo, usrFondoBoton* botones);

    // In pixels, the inside of a window whose size in twips counts its frame and title bar.
    static QSize Interior(QSize enTwips);

    // For resizeEvent: whether the window, already arranged once, is now smaller than `minimo`. It then
    // keeps its children where they are and covers part of them rather than squeeze them.
    bool BajoElMinimo(QSize minimo);

    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    std::optional<QSize> tamano_;
    Borde borde_ = kAjustable;
    std::optional<QPoint> lugar_;
    bool mostrada_ = false;
    bool acomodada_ = false;
};
