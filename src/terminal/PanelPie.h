#pragma once

#include "terminal/Cuadro.h"
#include "terminal/Estilo.h"
#include "terminal/Registro.h"
#include "terminal/Rotulo.h"
#include "terminal/Tema.h"

// The employee panel at the bottom: greeting, photo and three lines of text, with the clock beside them.
class PanelPie : public QWidget {
    Q_OBJECT

public:
    explicit PanelPie(QWidget* padre);

    void Acomoda(Escala escala);
    void Aplica(const Tema& tema);

    void Muestra(const Registro& registro);
    void MuestraNoGuardado();
    void MuestraDesconocido();
    void Escribe(const QString& nombre, const QString& numero = {}, const QString& otro = {});
    // Leaves the greeting.
    void Limpia();

    // The colon shows at every other call.
    void MuestraHora(QTime hora);

    Rotulo* const pnlSaludo;
    Cuadro* const imgFoto;
    Rotulo* const pnlNombre;
    Rotulo* const pnlNumero;
    Rotulo* const pnlOtro;
    // The last finger read. It stays hidden.
    Cuadro* const img;

private:
    Rotulo* const pnlReloj;
    Rotulo* const lblAMPM;
    Escala escala_;
    bool conDosPuntos_ = true;
};
