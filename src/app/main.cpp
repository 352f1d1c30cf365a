#include <QApplication>
#include <QIcon>

#include "app/Inicio.h"
#include "controls/Cajas.h"
#include "platform/widgets/Look.h"

namespace {

class Aplicacion : public QApplication {
public:
    using QApplication::QApplication;

    // Forms report their own failures. One that slips through must still not take the program down.
    bool notify(QObject* receptor, QEvent* evento) override {
        try {
            return QApplication::notify(receptor, evento);
        } catch (const std::exception& error) {
            MuestraError(nullptr, "No se logró completar la operación.", error.what());
            return true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The browser of the reports needs this set before the application exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Aplicacion aplicacion(argc, argv);
    platform::setUpLook();
    QApplication::setWindowIcon(QIcon(":/iconos/fabricante.svg"));
    return Main(QApplication::arguments().mid(1)) ? QApplication::exec() : EXIT_FAILURE;
}
