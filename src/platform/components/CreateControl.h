#pragma once

#include <QString>

class QWidget;

namespace platform {

// A new control of the class "Library.control", from the library registered for it or else from
// libLibrary.so beside the executable. Null when neither serves it. The library stays loaded.
QWidget* createControl(const QString& className, QWidget* parent);

}  // namespace platform
