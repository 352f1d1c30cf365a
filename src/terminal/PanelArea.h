#pragma once

#include "terminal/Cuadro.h"
#include "terminal/Estilo.h"
#include "terminal/Tablero.h"

// The main area: the news item and, below it, the rotating notices.
class PanelArea : public QWidget {
    Q_OBJECT

public:
    explicit PanelArea(QWidget* padre);

    // `libre` is the part of it, in its own coordinates, that no other panel covers.
    void Acomoda(const QRect& libre, Escala escala);
    void AvanzaAvisos() { avisos_->Avanza(); }

private:
    void Muestra(const Noticia& noticia);

    Rotulo* const pnlTitulo;
    Cuadro* const imgContenido;
    Rotulo* const pnlContenido;
    Tablero* const avisos_;
};
