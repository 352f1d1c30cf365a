#include "platform/components/CreateControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <memory>

#include "platform/components/ClassRegistry.h"
#include "platform/components/Component.h"

namespace platform {
namespace {

std::unique_ptr<ClassFactory> factoryFrom(const QString& library, const QString& className) {
    // Any other name would be searched for in places that nobody chose.
    if (!QDir::isAbsolutePath(library)) return nullptr;
    const auto getClassObject =
        reinterpret_cast<decltype(&DllGetClassObject)>(QLibrary::resolve(library, "DllGetClassObject"));
    ClassFactory* factory = nullptr;
    if (getClassObject) getClassObject(qUtf8Printable(className), &factory);
    return std::unique_ptr<ClassFactory>(factory);
}

}  // namespace

QWidget* createControl(const QString& className, QWidget* parent) {
    const QString beside =
        QCoreApplication::applicationDirPath() + "/lib" + className.section('.', 0, 0) + ".so";
    for (const QString& library : {registeredLibrary(className), beside}) {
        if (const auto factory = factoryFrom(library, className)) return factory->create(parent);
    }
    return nullptr;
}

}  // namespace platform
