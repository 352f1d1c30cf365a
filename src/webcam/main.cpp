#include "platform/components/ClassRegistry.h"
#include "platform/components/Component.h"
#include "webcam/Biblioteca.h"
#include "webcam/webCam.h"

using platform::ComponentResult;

namespace {

class Fabrica : public platform::ClassFactory {
public:
    QWidget* create(QWidget* parent) override { return new webCam(parent); }

private:
    UsoDeBiblioteca uso_;
};

}  // namespace

ComponentResult DllGetClassObject(const char* className, platform::ClassFactory** factory) {
    if (!factory) return ComponentResult::Failed;
    *factory = qstricmp(className, kClaseWebCam) == 0 ? new Fabrica : nullptr;
    return *factory ? ComponentResult::Ok : ComponentResult::UnknownClass;
}

ComponentResult DllCanUnloadNow() {
    return UsoDeBiblioteca::HayAlguno() ? ComponentResult::No : ComponentResult::Ok;
}

ComponentResult DllRegisterServer() {
    return platform::registerClass(kClaseWebCam, ArchivoDeLaBiblioteca()) ? ComponentResult::Ok
                                                                          : ComponentResult::Failed;
}

ComponentResult DllUnregisterServer() {
    return platform::unregisterClass(kClaseWebCam) ? ComponentResult::Ok : ComponentResult::Failed;
}
