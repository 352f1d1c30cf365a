#pragma once

#include <QGridLayout>

#include "controls/Controles.h"
#include "controls/usrFrame.h"
#include "core/Plantilla.h"
#include "reports/RangoDeDias.h"

// The white panel shaMenu of a report window: what to report on, and the buttons. It fills from left to
// right in the order of the calls, which is also that of the Tab key.
class PanelDeFiltros : public usrFrame {
public:
    PanelDeFiltros();

    // cboDep and cboSup, one above the other. A failed read throws.
    void AgregaListas();
    // dteInicio and dteFin, from so many days ago to today. `arriba`, if any, goes in the line above them.
    void AgregaFechas(int diasAtras, QLayout* arriba = nullptr);
    void Agrega(QWidget* control);
    QPushButton* AgregaBoton(const QString& nombre, const QString& icono, const QString& ayuda);
    QPushButton* AgregaBuscar();
    QPushButton* AgregaExportar();
    QPushButton* AgregaImprimir();

    FiltroDePlantilla Filtro() const;
    RangoDeDias Rango() const;

    // A body for Forma::Arma, which takes this panel and puts `contenido` below it.
    QWidget* Sobre(QWidget* contenido);

    QComboBox* cboDep = nullptr;
    QComboBox* cboSup = nullptr;

private:
    void Agrega(QLayout* grupo);

    QHBoxLayout* const fila_ = new QHBoxLayout(this);
    QDateEdit* dteInicio = nullptr;
    QDateEdit* dteFin = nullptr;
};
