#pragma once

#include "reports/Incidencias.h"

// One day of the attendance sheet. A time of 0 is a blank cell.
struct RenglonDeHoja {
    Hora entrada;
    Hora salidaComida;
    Hora entradaComida;
    Hora salida;
    bool salioAlOtroDia = false;
    // The time worked or the word in its place, with " *" when the day has a note.
    QString laboro;
    Hora retardo;
    Hora salidaAnticipada;
};

RenglonDeHoja CalculaRenglonDeHoja(const DiaReportado& dia);
