#pragma once

#include "controls/Forma.h"
#include "core/PaginaHTML.h"
#include "reports/PanelDeFiltros.h"

// A report window: a banner, the filter panel, and below it what the subclass gives to Presenta.
class FormaDeReporte : public Forma {
protected:
    struct Textos {
        QString nombre;
        QString leyenda;
        QString titulo;
        QString subtitulo;
        QString icono;
    };

    FormaDeReporte(const Textos& textos, QSize enTwips);

    void Presenta(QWidget* contenido);

    // Runs `trabajo` under the busy cursor. False after an "Error" box.
    bool Consulta(const std::function<void()>& trabajo);
    // Replaces that file of the program folder with the page. False after an "Error" box.
    bool Genera(const QString& archivo, const std::function<PaginaHTML()>& pagina);

    PanelDeFiltros* const shaMenu;

private:
    QWidget* titulo;
};
