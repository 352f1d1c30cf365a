#pragma once

#include <cstdint>

class QWidget;

// The contract between a library of controls and the programs that host them without linking to it.

namespace platform {

enum class ComponentResult : std::int32_t { Ok = 0, No = 1, Failed = -1, UnknownClass = -2 };

class ClassFactory {
public:
    virtual ~ClassFactory() = default;

    // The control belongs to `parent`, or to the caller when there is none.
    virtual QWidget* create(QWidget* parent) = 0;
};

}  // namespace platform

extern "C" {

// The caller deletes the factory. It is null unless the result is Ok.
platform::ComponentResult DllGetClassObject(const char* className, platform::ClassFactory** factory);
// Ok when none of the library's controls and factories is alive, else No.
platform::ComponentResult DllCanUnloadNow();
// Write and remove the library's classes in the user's class registry.
platform::ComponentResult DllRegisterServer();
platform::ComponentResult DllUnregisterServer();
}
