#pragma once

#include <QTimer>

#include "terminal/Estilo.h"
#include "terminal/Rotulo.h"

// The pop-up with an employee's personal notices and lateness. It hides by itself.
class PanelAviso : public QWidget {
    Q_OBJECT

public:
    explicit PanelAviso(QWidget* padre);

    // In the middle of the window, but above `limite`, where the greeting begins. Hides it.
    void Acomoda(int limite, Escala escala);
    void Muestra(const QString& aviso, std::chrono::seconds tiempo);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Rotulo* const titulo_;
    Rotulo* const pnlTexto;
    QTimer* const tmrAviso;
    int borde_ = 0;
};
