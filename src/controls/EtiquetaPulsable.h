#pragma once

#include <QLabel>

// A label, of a picture or of plain text, that answers a click.
class EtiquetaPulsable : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetaPulsable(const QString& nombre, QWidget* padre = nullptr);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};
