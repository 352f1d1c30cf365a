#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

// The label lblAbre. While the mouse moves over it, and for a while after, a panel explains the codes of the
// lateness grid.
class Abreviaturas : public QLabel {
public:
    // The panel floats over `forma`.
    explicit Abreviaturas(QWidget* forma);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QFrame* const pnlAbre;
    QTimer* const tmrAbre;
};
