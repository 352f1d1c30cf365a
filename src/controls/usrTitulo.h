#pragma once

#include <QLabel>

// The banner across the top of a form: a picture, a title and a band with the subtitle.
class usrTitulo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString titulo READ titulo WRITE titulo)
    Q_PROPERTY(QString SubTitulo READ SubTitulo WRITE SubTitulo)

public:
    // `icono` names a picture of resources/iconos.
    usrTitulo(const QString& nombre, const QString& PsTitulo, const QString& PsSubTitulo,
              const QString& icono = {});

    QString titulo() const { return lblTitulo->text(); }
    void titulo(const QString& PsTitulo) { lblTitulo->setText(PsTitulo); }
    QString SubTitulo() const { return lblSubt->text(); }
    void SubTitulo(const QString& PsSubTitulo) { lblSubt->setText(PsSubTitulo); }
    QPixmap Picture() const { return imgImagen->pixmap(); }
    void Picture(const QPixmap& vNewValue) { imgImagen->setPixmap(vNewValue); }
    // Whether the picture is stretched to its box.
    bool Ajustar() const { return imgImagen->hasScaledContents(); }
    void Ajustar(bool PbAjustar) { imgImagen->setScaledContents(PbAjustar); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* imgImagen;
    QLabel* lblTitulo;
    QLabel* lblSubt;
};
