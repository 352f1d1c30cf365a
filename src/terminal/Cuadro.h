#pragma once

#include <QLabel>

// A picture as large as its place allows, centred and undistorted.
class Cuadro : public QLabel {
    Q_OBJECT

public:
    Cuadro(const QString& nombre, QWidget* padre);

    bool Vacio() const { return pixmap().isNull(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// A picture of a folder below the program folder. Null when the name is not a plain file name, or the file
// is missing or unreadable.
QPixmap LeeImagen(const QString& carpeta, const QString& nombre);
