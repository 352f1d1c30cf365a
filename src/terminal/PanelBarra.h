#pragma once

#include "terminal/Cuadro.h"
#include "terminal/Estilo.h"
#include "terminal/Tablero.h"
#include "terminal/Tema.h"

// The left bar: rotating messages above, one announcement at a time below.
class PanelBarra : public QWidget {
    Q_OBJECT

public:
    explicit PanelBarra(QWidget* padre);

    // `libre` is the part of it, in its own coordinates, that nothing else covers.
    void Acomoda(const QRect& libre, Escala escala);
    void Aplica(const Tema& tema);
    void AvanzaMensajes() { mensajes_->Avanza(); }
    void AvanzaAnuncios();

private:
    void AcomodaAnuncio();

    Rotulo* const pnlMensajesTitulo;
    QWidget* const pnlMensajes;
    Tablero* const mensajes_;
    Rotulo* const pnlAnunciosTitulo;
    QWidget* const pnlAnuncios;
    Rotulo* const lblTitAnun;
    Cuadro* const imgAnuncio;
    Rotulo* const lblAnuncio;
    Rotulo* const lblPieAnun;

    const std::vector<Anuncio> anuncios_ = Anuncios();
    Escala escala_;
};
