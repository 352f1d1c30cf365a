#pragma once

#include <QLabel>

#include "terminal/Tema.h"

// The header: the title logo and the company band. The theme places its parts, so it does not grow with the
// screen.
class PanelCabecera : public QWidget {
    Q_OBJECT

public:
    explicit PanelCabecera(QWidget* padre);

    void Acomoda(int ancho);
    // What is aligned to the right follows the width last given to Acomoda.
    void Aplica(const Tema& tema);

signals:
    // A double-click on the title logo.
    void PideCerrar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Curva;

    void ColocaLogotipo(const Tema& tema);
    void ColocaEnLaBanda(const Tema& tema);

    // From back to front.
    Curva* const shaCurva;
    QWidget* const shaLinea;
    QLabel* const imgTitulo;
    QWidget* const picEmpresa;
    QLabel* const lblEmpresa;
    QLabel* const lblSlogan;
    QLabel* const imgLogo2;
    QLabel* const imgLogo3;
};
