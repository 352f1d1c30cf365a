#pragma once

#include "platform/fingerprint/RawImage.h"

class QLabel;

// Puts the finger's picture in the box; a touch that gave none empties it.
void MuestraImagenHuella(const platform::RawImage& imagen, QLabel* img, bool conMinucias = false);
