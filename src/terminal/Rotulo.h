#pragma once

#include <QLabel>

// A plain text on an optional rounded plate. It wraps, and shrinks from its font's size rather than clip.
class Rotulo : public QLabel {
    Q_OBJECT

public:
    Rotulo(const QString& nombre, QWidget* padre,
           Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

    void Pinta(const QColor& texto, const QColor& fondo = Qt::transparent);
    // The largest font, the space kept free to the sides of the text and the radius of the corners.
    void Viste(const QFont& letra, int margen = 0, int radio = 0);

    // The height that the text needs in a label of that width, with letters of that many pixels.
    int AltoPara(int ancho, int pixeles) const;
    // Whether all of the text shows, at the smallest size if need be.
    bool Cabe() const { return AltoPara(width(), kLetraMinima) <= height(); }

    static constexpr int kLetraMinima = 9;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int radio_ = 0;
};
