#pragma once

#include <fprint.h>

#include "platform/fingerprint/RawImage.h"

namespace platform {

// The candidates as libfprint's prints, without those that are damaged. The caller owns the array.
GPtrArray* loadGallery(const Candidates& candidates);

// `match` is a print of such a gallery. Either may be null.
RawImage describeScan(FpPrint* scanned, FpPrint* match);

}  // namespace platform
