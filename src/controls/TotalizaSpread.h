#pragma once

#include "platform/widgets/Grid.h"

// Fills the grid's last row, which the caller has appended, from the rows above it. `codigos` is a list
// such as "C:1,S:3,SH:11" with columns counted from 1: C counts the rows, S sums amounts, P averages them
// and SH sums durations.
void TotalizaSpread(platform::Grid& rejilla, const QString& codigos);
