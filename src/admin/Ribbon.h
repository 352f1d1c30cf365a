#pragma once

#include <QWidget>

#include "admin/AcomodoRibbon.h"
#include "admin/TemaRibbon.h"

// A row of tabs, each with its groups of command buttons. Add tabs, categories and buttons, and then call
// Refresh to show them.
class Ribbon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Theme READ Theme WRITE Theme)
    Q_PROPERTY(bool ButtonCenter READ ButtonCenter WRITE ButtonCenter)

public:
    explicit Ribbon(const QString& nombre, QWidget* padre = nullptr);

    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void Resize();

    // These throw Fallo, and add nothing, past 31 tabs, 31 categories or 91 buttons.
    void AddTab(const QString& zID, const QString& zCaption);
    void AddCat(const QString& zID, const QString& zTab, const QString& zCaption, bool zDlgButton);
    // A backslash and an "n" break the caption. `zPicture` counts from 1 in the image list; one that is not
    // there throws too.
    void AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption, int zPicture,
                   bool zMore = false, const QString& zToolTip = {});

    int Theme() const { return tema_.Numero(); }
    void Theme(int New_Theme);
    bool ButtonCenter() const { return modelo_.iconosCentrados; }
    void ButtonCenter(bool New_BC) { modelo_.iconosCentrados = New_BC; }
    void ImageList(const QList<QIcon>& zImageList) { imagenes_ = zImageList; }

    // For the host's own background. The colours are colour numbers.
    QPixmap LoadBackground() const { return tema_.Fondo(); }
    int BackColor() const { return tema_.colores().fondo; }

    // For the host's pieces that carry the ribbon's body on.
    const TemaRibbon& Tema() const { return tema_; }

    const QString& CurrentTab() const { return modelo_.pestanaActual; }
    const AcomodoRibbon& Acomodo() const { return acomodo_; }

signals:
    void TabClick(QString id, QString leyenda);
    void CatClick(QString id, QString leyenda);
    void ButtonClick(QString id, QString leyenda);

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent*) override;

private:
    // What lies under a point, as indexes into acomodo_; -1 is none.
    struct Blanco {
        int pestana = -1;
        int grupo = -1;
        int boton = -1;
        bool lanzador = false;

        bool operator==(const Blanco&) const = default;
    };

    Blanco BlancoEn(QPoint punto) const;
    void Senala(const Blanco& blanco);
    void Pulsa(const Blanco& blanco);
    void PintaPestanas(QPainter& pintor) const;
    void PintaGrupos(QPainter& pintor) const;
    void PintaBotones(QPainter& pintor) const;

    ModeloRibbon modelo_;
    AcomodoRibbon acomodo_;
    TemaRibbon tema_;
    QList<QIcon> imagenes_;
    Blanco senalado_;
    Blanco oprimido_;
};
