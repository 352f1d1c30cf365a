#pragma once

#include <QLabel>
#include <QStatusBar>

// The foot of the main window: two free panels, then the user, the date and the time.
class BarraDeEstado : public QStatusBar {
public:
    explicit BarraDeEstado(const QString& usuario);

private:
    QLabel* Panel(int numero, int estirado = 0);
};
