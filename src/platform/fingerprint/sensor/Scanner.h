#pragma once

#include <fprint.h>

#include "platform/fingerprint/SensorMessage.h"

namespace platform {

// Keeps an open sensor waiting for fingers, takes its orders from one descriptor and reports to another.
class Scanner {
public:
    Scanner(FpDevice* device, int input, int output) : device_(device), input_(input), output_(output) {}
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Until the input ends, which answers true, or the sensor fails or is unplugged.
    bool run();

private:
    bool readOrders();
    void arm();
    void fingerStatusChanged();
    void scanned(FpPrint* print, FpPrint* match);
    void finished(GAsyncResult* result);
    void send(const SensorMessage& message) const;

    FpDevice* const device_;
    const int input_;
    const int output_;

    QByteArray received_;
    std::optional<SensorMessage> order_;
    int serial_ = 0;
    GPtrArray* gallery_ = nullptr;
    // Set while libfprint waits for a finger or works on one.
    GCancellable* wait_ = nullptr;

    bool touched_ = false;
    bool leaving_ = false;
    bool failed_ = false;
};

}  // namespace platform
