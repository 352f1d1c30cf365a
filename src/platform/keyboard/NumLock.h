#pragma once

namespace platform {

// Switches NumLock on if it is off. Does nothing unless the program runs on X11.
void turnNumLockOn();

}  // namespace platform
