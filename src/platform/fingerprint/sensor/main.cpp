// razozu-sensor: works the fingerprint sensor for the program that started it. See SensorLink.h.

#include <fp-image-device.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/fingerprint/sensor/Scanner.h"

namespace {

// Sensors that match on their own chip give no template that another workstation could use.
FpDevice* openImageSensor(FpContext* context) {
    GPtrArray* devices = fp_context_get_devices(context);
    for (guint i = 0; i < devices->len; ++i) {
        FpDevice* device = FP_DEVICE(devices->pdata[i]);
        if (FP_IS_IMAGE_DEVICE(device) && fp_device_open_sync(device, nullptr, nullptr)) {
            return FP_DEVICE(g_object_ref(device));
        }
    }
    return nullptr;
}

}  // namespace

int main() {
    // Should the program die, the end of the input still lets us close the sensor.
    std::signal(SIGPIPE, SIG_IGN);
    // GLib prints its debugging to the standard output, where it would garble the messages.
    const int output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    g_autoptr(FpContext) context = fp_context_new();
    g_autoptr(FpDevice) device = openImageSensor(context);
    if (!device) return EXIT_FAILURE;
    const bool sound = platform::Scanner(device, STDIN_FILENO, output).run();
    fp_device_close_sync(device, nullptr, nullptr);
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
