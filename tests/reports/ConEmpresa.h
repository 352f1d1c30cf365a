#pragma once

#include "controls/Escritorio.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

// Two employees, one of them on the night shift, from Thursday 5 to Saturday 7 March 2015, with texts that
// need escaping. It is now the afternoon of the 9th.
class ConEmpresa : public ConAmbosMotores {
protected:
    void SetUp() override;

    static QDate Marzo(int dia) { return QDate(2015, 3, dia); }

    // Opens the window with its dates set to those days of March.
    template <class Reporte>
    Reporte& Abre(int desde = 5, int hasta = 7) {
        auto* forma = new Reporte;
        MuestraHija(forma);
        Escribe(*forma, "dteInicio", Marzo(desde));
        Escribe(*forma, "dteFin", Marzo(hasta));
        return *forma;
    }

    QByteArray Exporta(QWidget& forma);
    static void DobleClic(QWidget& forma, int renglon, int columna);

    Guion guion;
    int idAna = 0;
    int idLuis = 0;
};
