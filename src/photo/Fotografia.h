#pragma once

#include "photo/Encargo.h"

// Takes the photo and stores it. Throws CameraError or FileError, leaving no file.
void Fotografia(const Encargo& encargo);
