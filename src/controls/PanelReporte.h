#pragma once

#include <QPushButton>

#include "platform/browser/Browser.h"

// The body of a window that shows a report: the strip with its two picture buttons above the browser.
// Saving is wired, and a failure to save or print is told. What cmdImprimir does is up to the window.
class PanelReporte : public QWidget {
    Q_OBJECT

public:
    explicit PanelReporte(const QString& ayudaDeImprimir);

    QPushButton* const cmdImprimir;
    QPushButton* const cmdGuardar;
    platform::Browser* const webRep;

signals:
    // webRep->print() has ended, and its failure, if any, has been told.
    void ImpresionTerminada();
};
