#pragma once

#include <QString>
#include <array>

// The span of time that a category's salary pays for.
enum class FormaPago { kMensual, kQuincenal, kSemanal, kDiaria, kPorHora, kOtra };

// In the order in which lists offer them.
inline constexpr std::array kFormasDePago{FormaPago::kMensual, FormaPago::kQuincenal, FormaPago::kSemanal,
                                          FormaPago::kDiaria, FormaPago::kPorHora};

// From the letter in SUELDOS.cFormaPago or in a period's key, compared exactly.
FormaPago LeeFormaPago(const QString& letra);

// "Q", "Quincenal" and "Quincenalmente."; all empty for kOtra.
QString Letra(FormaPago forma);
QString Nombre(FormaPago forma);
QString Frecuencia(FormaPago forma);
