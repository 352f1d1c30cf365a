#pragma once

#include "controls/DialogoABC.h"

// The editors that the dialogs of the terminal's texts share. Each comes labelled and tied to its columns.
class DialogoDeTexto : public DialogoABC {
protected:
    enum class Guardado { kComoNumero, kComoTexto };

    using DialogoABC::DialogoABC;

    // dInicio above dFin.
    QWidget* Vigencia();
    // iActivo
    QWidget* Activar(const QString& leyenda);
    QWidget* Color(const QString& columna, const QString& nombre, const QString& leyenda,
                   Guardado guardado = Guardado::kComoNumero);
    // cImagen; `vista` is the size of the preview, in twips.
    QWidget* Imagen(const QString& etiqueta, QSize vista);

    // The whole dialog of one line of text in two colours, as messages and general notices are.
    void PresentaRotulo(const QString& columna, int maximo, const QString& etiqueta, const QString& activar);
};
