#pragma once

#include <QString>
#include <optional>

// The kind of a bonus or discount, stored in ABONODESC.cTipoAD as "AE", "AP", "DE" or "DP".
struct TipoAD {
    enum Clase { kBono, kDescuento };
    // A percentage is taken of the exempt gross pay.
    enum Base { kCantidadFija, kPorcentaje };

    Clase clase = kBono;
    Base base = kCantidadFija;

    // Nothing for any text but the four codes, compared exactly: such a type pays and charges nothing.
    static std::optional<TipoAD> Lee(const QString& codigo);
    QString Codigo() const;

    bool operator==(const TipoAD&) const = default;
};

// The key of the discount under which a closing carries a negative net pay into the next period.
inline const QString kClaveAdeudo = "0000";
