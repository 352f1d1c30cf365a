#pragma once

#include <QString>

// Which library serves each class name, for this user: razozu/components.ini in the configuration folder.
namespace platform {

// Empty when the class is not registered.
QString registeredLibrary(const QString& className);

// False when the file could not be written.
bool registerClass(const QString& className, const QString& library);
bool unregisterClass(const QString& className);

}  // namespace platform
