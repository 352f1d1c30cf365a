// A camera for the tests, as a plugin of GStreamer, where Qt Multimedia looks for its devices. It exists
// while RAZOZU_TEST_CAMERA names a file, and holds that file's lock while it runs: like a real one, it serves
// one user at a time. It films a red wall.

#include <fcntl.h>
#include <gst/base/gstpushsrc.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace {

// The pad and the device both announce this format. kPixels and the pause in createFrame repeat
// its size and its rate, so they change together.
constexpr char kCaps[] = "video/x-raw,format=YUY2,width=320,height=240,framerate=30/1";
constexpr int kPixels = 320 * 240;

// The parent comes first, so that a pointer to the element is also a pointer to this struct.
// GObject allocates it by the size given to defineType.
struct Source {
    GstPushSrc parent;
    int lock;
};

// Opens the file anew on each start, because locks conflict between openings, not between
// processes. A camera in use makes the start fail at once instead of waiting. O_CLOEXEC keeps the
// descriptor, and the lock with it, from programs that this process launches.
gboolean startSource(GstBaseSrc* base) {
    int& lock = reinterpret_cast<Source*>(base)->lock;
    lock = open(g_getenv("RAZOZU_TEST_CAMERA"), O_RDONLY | O_CLOEXEC);
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return TRUE;
    close(lock);
    return FALSE;
}

gboolean stopSource(GstBaseSrc* base) {
    // No other descriptor shares this opening, so closing it also drops the lock.
    close(reinterpret_cast<Source*>(base)->lock);
    return TRUE;
}

GstFlowReturn createFrame(GstPushSrc*, GstBuffer** buffer) {
    // Sets the pace: without the pause, frames would come as fast as they can be built.
    g_usleep(G_USEC_PER_SEC / 30);
    std::vector<guint8> pixels;
    // YUY2 packs two pixels in four bytes, as Y, U, Y, V. The 38,400 pairs make 153,600 bytes, and
    // the high V is what turns them red.
    for (int pair = 0; pair < kPixels / 2; ++pair) pixels.insert(pixels.end(), {81, 90, 81, 240});
    *buffer = gst_buffer_new_memdup(pixels.data(), pixels.size());
    return GST_FLOW_OK;
}

void initSourceClass(gpointer type, gpointer) {
    static GstStaticPadTemplate pad =
        GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(kCaps));
    gst_element_class_add_static_pad_template(GST_ELEMENT_CLASS(type), &pad);
    GST_BASE_SRC_CLASS(type)->start = startSource;
    GST_BASE_SRC_CLASS(type)->stop = stopSource;
    static_cast<GstPushSrcClass*>(type)->create = createFrame;
}

// A type name can be registered once in a process. The two types made on demand are kept in static
// variables for that reason, since a second camera or a second probe would come here again.
template <class Class, class Instance>
GType defineType(GType parent, const char* name, GClassInitFunc initClass) {
    return g_type_register_static_simple(parent, name, sizeof(Class), initClass, sizeof(Instance), nullptr,
                                         {});
}

GstElement* createSource(GstDevice*, const gchar* name) {
    static const GType type =
        defineType<GstPushSrcClass, Source>(GST_TYPE_PUSH_SRC, "SimulatedSource", initSourceClass);
    auto* source = GST_BASE_SRC(g_object_new(type, "name", name, "do-timestamp", TRUE, nullptr));
    // A live source gives out frames only while it plays, like a real camera. The time format goes
    // with do-timestamp, which stamps the buffers with the running time.
    gst_base_src_set_live(source, TRUE);
    gst_base_src_set_format(source, GST_FORMAT_TIME);
    return GST_ELEMENT(source);
}

GList* probeDevices(GstDeviceProvider*) {
    // A null list is an empty one: without the variable, the provider works but finds no camera.
    if (!g_getenv("RAZOZU_TEST_CAMERA")) return nullptr;
    static const GType type = defineType<GstDeviceClass, GstDevice>(
        GST_TYPE_DEVICE, "SimulatedDevice",
        [](gpointer device, gpointer) { GST_DEVICE_CLASS(device)->create_element = createSource; });
    // The device takes its own hold of the caps and the properties, so these two are released on
    // return.
    g_autoptr(GstCaps) caps = gst_caps_from_string(kCaps);
    g_autoptr(GstStructure) properties = gst_structure_new_from_string("simulated,device.path=simulated");
    return g_list_append(
        nullptr, g_object_new(type, "display-name", "Simulated camera", "device-class", "Video/Source",
                              "caps", caps, "properties", properties, nullptr));
}

void initProviderClass(gpointer type, gpointer) {
    auto* provider = GST_DEVICE_PROVIDER_CLASS(type);
    // Without a start function the provider cannot announce changes. A camera is seen only if the
    // variable is set before the probe.
    provider->probe = probeDevices;
    gst_device_provider_class_set_static_metadata(provider, "Simulated camera", "Video/Source",
                                                  "A camera for tests", "Razozu");
}

gboolean initPlugin(GstPlugin* plugin) {
    const GType type = defineType<GstDeviceProviderClass, GstDeviceProvider>(
        GST_TYPE_DEVICE_PROVIDER, "SimulatedProvider", initProviderClass);
    return gst_device_provider_register(plugin, "simulatedprovider", GST_RANK_PRIMARY, type);
}

}  // namespace

#define PACKAGE "Razozu"
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, simulatedcamera, "A camera for tests", initPlugin,
                  "1", GST_LICENSE_UNKNOWN, PACKAGE, PACKAGE)
