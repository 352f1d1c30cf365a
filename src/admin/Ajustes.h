#pragma once

#include <QString>
#include <optional>

// What the settings form edits, each value as the text of its box.
struct Ajustes {
    QString avisos;
    QString mensajes;
    QString anuncios;
    QString segundosDelRegistro;
    bool teclado = false;
    QString retardo;
    QString falta;
    bool voz = false;
    QString modo;  // "T", "TH" or "H"
    bool foto = false;
    QString espera;
    QString depto;
    QString supervisor;
    QString passwordMovil;
};

// From CONFIG and, where they have a copy, the program-wide values. Throws.
Ajustes LeeAjustes();

// With their numbers made whole and brought within range; nothing when a rotation time is too long.
std::optional<Ajustes> Normaliza(Ajustes escritos);

// Writes normalised settings in one transaction, and only then puts them in force. Throws.
void GuardaAjustes(const Ajustes& ajustes);
