#pragma once

#include <QHBoxLayout>
#include <QPushButton>

// The white strip along the bottom of a form that holds its buttons.
class usrFondoBoton : public QWidget {
    Q_OBJECT

public:
    explicit usrFondoBoton(const QString& nombre = "botones");

    // Each goes after those already on its side. `ancho` is in twips.
    QPushButton* ALaIzquierda(const QString& nombre, const QString& texto, int ancho = 1215);
    QPushButton* ALaDerecha(const QString& nombre, const QString& texto, int ancho = 1215);
    // Any other control, and room between two groups, on the left side.
    void ALaIzquierda(QWidget* control);
    void Separacion(int ancho);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QHBoxLayout* izquierda_ = new QHBoxLayout;
    QHBoxLayout* fila_ = new QHBoxLayout(this);
};
