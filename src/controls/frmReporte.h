#pragma once

#include "controls/Forma.h"
#include "platform/browser/Browser.h"

class PanelReporte;

// The report viewer. Every report gets one of its own.
class frmReporte : public Forma {
    Q_OBJECT

public:
    explicit frmReporte(const QString& leyenda = "Reporte");

    platform::Browser* webRep() const;

    // While it prints, closing waits for the last page.
    void done(int resultado) override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    PanelReporte* panel_;
};

// Opens a new viewer on an HTML file, in front of the other child windows.
frmReporte* MuestraReporte(const QString& leyenda, const QString& ruta);
