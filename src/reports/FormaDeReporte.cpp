/*
 * Gives report windows their common frame and two ways to run work that may fail. The constructor
 * prepares banner and filter panel, and the subclass then passes its content to Presenta, which
 * assembles the three.
 */
#include "reports/FormaDeReporte.h"

#include "controls/Cajas.h"
#include "controls/Ocupado.h"
#include "controls/usrTitulo.h"
#include "core/Carpeta.h"

FormaDeReporte::FormaDeReporte(const Textos& textos, QSize enTwips)
    : Forma(textos.nombre, textos.leyenda), shaMenu(new PanelDeFiltros) {
    Dimensiona(enTwips.width(), enTwips.height(), kAjustable);
    auto* banda = new usrTitulo("titulo", textos.titulo, textos.subtitulo, textos.icono);
    setWindowIcon(banda->Picture());
    titulo = banda;
    // Owned from now on, in case the subclass's constructor throws.
    titulo->setParent(this);
    shaMenu->setParent(this);
}

void FormaDeReporte::Presenta(QWidget* contenido) {
    Arma(titulo, shaMenu->Sobre(contenido), nullptr);
}

bool FormaDeReporte::Consulta(const std::function<void()>& trabajo) {
    return Intenta(this, kFalloAlLeer, [&] {
        // Lives only inside the lambda, so the busy cursor is gone before a failure is reported.
        const Ocupado ocupado;
        trabajo();
    });
}

bool FormaDeReporte::Genera(const QString& archivo, const std::function<PaginaHTML()>& pagina) {
    return Intenta(this, "No se logró generar el reporte.", [&] {
        const Ocupado ocupado;
        // The page is complete before Guarda starts, so a failure while building it leaves the
        // earlier file as it was.
        pagina().Guarda(Ruta(archivo));
    });
}
