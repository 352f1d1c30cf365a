#include "platform/components/ClassRegistry.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

QSettings openRegistry() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + "/razozu/components.ini", QSettings::IniFormat);
}

QString libraryKey(const QString& className) {
    return className + "/Library";
}

bool save(QSettings& registry) {
    registry.sync();
    return registry.status() == QSettings::NoError;
}

}  // namespace

QString registeredLibrary(const QString& className) {
    return openRegistry().value(libraryKey(className)).toString();
}

bool registerClass(const QString& className, const QString& library) {
    QSettings registry = openRegistry();
    registry.setValue(libraryKey(className), library);
    return save(registry);
}

bool unregisterClass(const QString& className) {
    QSettings registry = openRegistry();
    registry.remove(libraryKey(className));
    return save(registry);
}

}  // namespace platform
