#pragma once

#include <QHash>
#include <span>
#include <vector>

#include "reports/RangoDeDias.h"

class clsBDD;

// Everybody's notes over a run of days, read in one query. A failed read throws.
class NotasDelRango {
public:
    struct Nota {
        QDate fecha;
        QString numero;
        QString texto;
    };

    NotasDelRango(clsBDD& bdd, RangoDeDias rango);

    // The latest day first, then by employee number.
    const std::vector<Nota>& Todas() const { return todas_; }
    // The earliest day first.
    std::span<const Nota> De(const QString& cNumEmp) const;

private:
    std::vector<Nota> todas_;
    QHash<QString, std::vector<Nota>> porNumero_;
};
