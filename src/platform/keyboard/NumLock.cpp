/*
 * Reads the keyboard state through XKB and locks the NumLock modifier if it is not locked yet.
 */
#include "platform/keyboard/NumLock.h"

#include <QGuiApplication>

// After Qt, whose names clash with the macros of these.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace platform {

void turnNumLockOn() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    XkbStateRec state{};
    if (!display || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return;

    // The modifier that carries NumLock depends on the keyboard map.
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    if (state.locked_mods & numLock) return;
    XkbLockModifiers(display, XkbUseCoreKbd, numLock, numLock);
    // Xlib buffers requests, so the change might otherwise be delayed.
    XFlush(display);
}

}  // namespace platform
