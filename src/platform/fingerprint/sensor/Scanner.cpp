/*
 * Runs one search after another on the GLib main loop, reading orders and reporting what the
 * finger does. The callbacks record what happened and send messages; run() looks at their flags
 * after each event and decides whether to arm, cancel or stop. wait_ marks a search in progress
 * and is cleared by finished(), before which neither a new search nor the end of the loop is
 * possible.
 */
#include "platform/fingerprint/sensor/Scanner.h"

#include <glib-unix.h>
#include <unistd.h>

#include <QFile>

#include "platform/fingerprint/sensor/Prints.h"

namespace platform {

namespace {

Scanner& self(gpointer data) {
    return *static_cast<Scanner*>(data);
}

}  // namespace

Scanner::~Scanner() {
    g_signal_handlers_disconnect_by_data(device_, this);
    g_source_remove_by_user_data(this);
    if (gallery_) g_ptr_array_unref(gallery_);
}

bool Scanner::run() {
    g_unix_fd_add(
        input_, GIOCondition(G_IO_IN | G_IO_HUP),
        [](int, GIOCondition, gpointer data) -> gboolean { return self(data).readOrders(); }, this);
    g_signal_connect_swapped(device_, "notify::finger-status",
                             G_CALLBACK(+[](gpointer data) { self(data).fingerStatusChanged(); }), this);
    send({.kind = SensorMessage::Opened, .sensor = fp_device_get_name(device_)});

    while (wait_ || !(leaving_ || failed_)) {
        // Until the first order there is no gallery and the sensor stays idle. Later, each search
        // that ends is followed by another with the same gallery, unless a new order has come.
        if (!wait_ && (order_ || gallery_)) arm();
        // A finger that is already on the sensor is seen through first.
        if (wait_ && !touched_ && (order_ || leaving_)) g_cancellable_cancel(wait_);
        g_main_context_iteration(nullptr, TRUE);
    }
    return !failed_;
}

bool Scanner::readOrders() {
    char block[65'536];
    const ssize_t size = read(input_, block, sizeof block);
    // Zero is the end of the input. Returning false removes the source from the main loop.
    if (size <= 0) {
        leaving_ = true;
        return false;
    }
    // A read may end within a message or bring several. Of the complete ones only the last counts,
    // since an order replaces all the candidates.
    received_.append(block, size);
    while (auto order = SensorMessage::take(received_)) order_ = std::move(order);
    return true;
}

void Scanner::arm() {
    if (const auto order = std::exchange(order_, std::nullopt)) {
        if (gallery_) g_ptr_array_unref(gallery_);
        gallery_ = loadGallery(order->candidates);
        // Changes together with the gallery, so that each report carries the serial of the
        // candidates it was compared with.
        serial_ = order->serial;
    }
    wait_ = g_cancellable_new();
    fp_device_identify(
        device_, gallery_, wait_,
        [](FpDevice*, FpPrint* match, FpPrint* print, gpointer data, GError*) {
            self(data).scanned(print, match);
        },
        this, nullptr, [](GObject*, GAsyncResult* result, gpointer data) { self(data).finished(result); },
        this);
    send({.kind = SensorMessage::Armed, .serial = serial_});
}

void Scanner::fingerStatusChanged() {
    if (!wait_ || !(fp_device_get_finger_status(device_) & FP_FINGER_STATUS_PRESENT)) return;
    // touched_ limits this to one message per touch, however often the status changes.
    if (!std::exchange(touched_, true)) send({.kind = SensorMessage::FingerDown, .serial = serial_});
}

// Without a print when the touch was of no use.
void Scanner::scanned(FpPrint* print, FpPrint* match) {
    // If the status signal has not reported the finger yet, this keeps FingerDown ahead of
    // Captured.
    if (!std::exchange(touched_, true)) send({.kind = SensorMessage::FingerDown, .serial = serial_});
    send({.kind = SensorMessage::Captured, .serial = serial_, .image = describeScan(print, match)});
}

// libfprint ends a search only once the finger is off the sensor.
void Scanner::finished(GAsyncResult* result) {
    g_autoptr(GError) error = nullptr;
    fp_device_identify_finish(device_, result, nullptr, nullptr, &error);
    g_clear_object(&wait_);
    // A search cancelled before any touch ends without a FingerUp.
    if (std::exchange(touched_, false)) send({.kind = SensorMessage::FingerUp, .serial = serial_});

    // A poor scan or a cancelled search leaves the sensor usable, so run() goes on. Other errors
    // end it.
    if (!error || error->domain == FP_DEVICE_RETRY) return;
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    g_printerr("razozu-sensor: %s\n", error->message);
    failed_ = true;
}

void Scanner::send(const SensorMessage& message) const {
    // QFile leaves a descriptor that it was handed open, and flushes when it is destroyed.
    QFile output;
    if (output.open(output_, QIODevice::WriteOnly)) output.write(message.encode());
}

}  // namespace platform
