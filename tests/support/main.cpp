/*
 * Starts the test program: GoogleTest first takes its own flags out of the arguments, then the
 * settings that Qt reads on construction are made before QApplication exists, and the tests run
 * last.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLoggingCategory>

#include "platform/widgets/Look.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // RAZOZU_TEST_PLATFORM=xcb shows the windows while the tests drive them.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("RAZOZU_TEST_PLATFORM", "offscreen").toUtf8());
    QLoggingCategory::setFilterRules("qt.qpa.*=false");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpLook();
    return RUN_ALL_TESTS();
}
