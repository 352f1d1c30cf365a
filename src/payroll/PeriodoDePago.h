#pragma once

#include <QDate>

#include "payroll/FormaPago.h"

// The days and the pay form chosen for a pay run, both ends included.
struct PeriodoDePago {
    QDate inicio;
    QDate fin;
    FormaPago forma = FormaPago::kOtra;

    // From the first three fields of a request: "01/07/2015,15/07/2015,Q". Throws Fallo for anything else.
    static PeriodoDePago Lee(const QString& parametro);
    QString Texto() const;

    // "Q150701150715". It goes on the receipts, and names the tables and files of the closing.
    QString ClaveCorte() const;
};
