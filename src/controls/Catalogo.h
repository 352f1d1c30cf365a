#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "core/Transaccion.h"
#include "platform/widgets/GridModel.h"

// A catalogue is a list window (FormaLista) and a dialog that adds, modifies or deletes one row
// (DialogoABC). These are the data that tell one catalogue from another; personnel/frmPuestos is the
// smallest example. Sizes are in twips.

struct Lista {
    // One grid. Its first column is the row's key.
    struct Hoja {
        std::vector<platform::GridColumn> columnas;
        // Said when there is no row to act on.
        QString eligeParaModificar;
        QString eligeParaEliminar;
        bool numerada = false;
        // The last row is one of totals, on which no command acts.
        bool conTotales = false;
        QString nombre = "grdDatos";
        // With several grids, each is on a tab of this name.
        QString pestana;
    };
    // What a window dragged below its smallest size does.
    enum class AlEncoger { ConservaElAcomodo, SeDetiene, NoCambia };

    QString nombre;
    QString leyenda;
    QString titulo;
    QString subtitulo;
    QString icono;
    // Frame included, as is the smallest size.
    QSize tamano;
    std::vector<Hoja> hojas;
    QSize minimo{4000, 4000};
    AlEncoger alEncoger = AlEncoger::ConservaElAcomodo;
    QString textoNuevo = "&Nuevo";
};

struct Catalogo {
    struct Textos {
        // The window's caption in each mode.
        QString alta;
        QString modificacion;
        QString eliminacion;

        // Without it, the dialog of a row that is gone opens as that of a new one, and fails to save.
        QString noEncontrado;
        QString agregado;
        QString noAgregado;
        QString modificado;
        QString noModificado;
        QString pregunta;
        QString eliminado;
        QString noEliminado;
        QString conservado;
    };

    QString nombre;  // of the dialog
    QSize tamano;
    QString tabla;
    QString llave;
    // Typed by the user, rather than a counter.
    bool llaveDeTexto = false;
    Transaccion::Tipo transaccion = Transaccion::kEscritura;
    Textos textos;
    QString nombreAceptar = "cmdAceptar";
    QString nombreCancelar = "cmdCancelar";
};

// The usual wording about a masculine `sustantivo`, which the window's caption calls `enLaLeyenda`.
Catalogo::Textos TextosDe(const QString& sustantivo, const QString& enLaLeyenda);
