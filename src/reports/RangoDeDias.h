#pragma once

#include <QDate>
#include <algorithm>

// The days that a report covers, both ends included. It has none when they are the wrong way round.
struct RangoDeDias {
    QDate inicio;
    QDate fin;

    int Dias() const { return static_cast<int>(std::max<qint64>(0, inicio.daysTo(fin) + 1)); }
};
