/*
 * Checks that codes match whole, by case and length; anything else reads as kOtra or as no type.
 */
#include <gmock/gmock.h>

#include "payroll/FormaPago.h"
#include "payroll/TipoAD.h"

namespace {

TEST(Codigos, SeComparanExactamente) {
    EXPECT_EQ(LeeFormaPago("Q"), FormaPago::kQuincenal);
    for (const char* otra : {"", "q", "QQ"}) EXPECT_EQ(LeeFormaPago(otra), FormaPago::kOtra) << otra;

    EXPECT_EQ(TipoAD::Lee("AP"), (TipoAD{TipoAD::kBono, TipoAD::kPorcentaje}));
    EXPECT_EQ(TipoAD::Lee("DE"), (TipoAD{TipoAD::kDescuento, TipoAD::kCantidadFija}));
    // Even a trailing space makes a code unknown.
    for (const char* otro : {"", "de", "DX", "A", "AE "}) EXPECT_FALSE(TipoAD::Lee(otro)) << otro;
}

}  // namespace
