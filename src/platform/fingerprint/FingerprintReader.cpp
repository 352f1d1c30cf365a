/*
 * Keeps one form's state, and judges the images that it is handed. Changes that concern the sensor
 * go to the shared SensorLink through attach, detach or rearm. SensorLink looks back at
 * isCapturing and candidates, so the fields are set before the call. extract, identify and verify
 * do not reach the sensor: they use the print and match that came with the image, once check has
 * let it pass.
 */
#include "platform/fingerprint/FingerprintReader.h"

#include <numeric>
#include <span>

#include "platform/fingerprint/SensorLink.h"

namespace platform {

namespace {

// In minutiae. The matcher can do nothing with fewer than 10.
constexpr int kMediumFrom = 15;
constexpr int kHighFrom = 25;

// libfprint finds minutiae aplenty in noise. Ridges are several pixels wide, so in a finger a pixel is nearer
// to its neighbour than to the average grey; in noise it is not.
bool isNoise(const QByteArray& pixels) {
    // The average below divides by the size.
    if (pixels.isEmpty()) return false;
    const std::span greys(reinterpret_cast<const uchar*>(pixels.constData()), pixels.size());
    const qint64 average = std::accumulate(greys.begin(), greys.end(), qint64(0)) / pixels.size();
    qint64 fromNeighbour = 0;
    qint64 fromAverage = 0;
    // Greys 10, 10, 200, 200 average 105 and give 190 from the neighbour against 285 from the
    // average: a finger. In the order 10, 200, 10, 200 it is 570 against 285: noise. An even grey
    // gives 0 for both and counts as noise too.
    for (size_t i = 1; i < greys.size(); ++i) {
        fromNeighbour += std::abs(greys[i] - greys[i - 1]);
        fromAverage += std::abs(greys[i] - average);
    }
    return fromNeighbour >= fromAverage;
}

}  // namespace

int FingerprintReader::initialize() {
    if (!std::exchange(initialized_, true)) SensorLink::instance().attach(this);
    return kStarted;
}

void FingerprintReader::finalize() {
    capturing_ = false;
    if (std::exchange(initialized_, false)) SensorLink::instance().detach(this);
}

int FingerprintReader::startCapture(const QString& sensor) {
    if (!initialized_) return kNotInitialized;
    if (sensor.isEmpty() || sensor != SensorLink::instance().sensor()) return kUnknownSensor;
    if (!std::exchange(capturing_, true)) SensorLink::instance().rearm();
    return kOk;
}

void FingerprintReader::stopCapture() {
    if (std::exchange(capturing_, false)) SensorLink::instance().rearm();
}

void FingerprintReader::setCandidates(const Candidates& candidates) {
    // Setting equal candidates again does not disturb the sensor. While not capturing they are
    // only kept, and the rearm of startCapture sends them.
    if (std::exchange(candidates_, candidates) != candidates && capturing_) SensorLink::instance().rearm();
}

int FingerprintReader::extract(const RawImage& image, QByteArray& result) const {
    result.clear();
    if (const int code = check(image); code < 0) return code;
    result = image.print;
    // 25 minutiae or more are high, 15 to 24 medium and fewer bad. The template is handed out in
    // each case, so the caller decides whether to accept it.
    if (image.minutiae.size() >= kHighFrom) return kHigh;
    return image.minutiae.size() >= kMediumFrom ? kMedium : kBad;
}

int FingerprintReader::identify(const RawImage& image, int& score) const {
    const int code = check(image);
    const int result = code < 0 ? code : image.match;
    score = result > 0 ? kMatchScore : 0;
    return result;
}

int FingerprintReader::verify(const RawImage& image, int candidate, int& score) const {
    const int match = identify(image, score);
    if (match <= 0) return match;
    // identify has set the score for whichever candidate matched. With match 4 and candidate 7 the
    // score goes back to 0 and the answer is 0.
    if (match != candidate) score = 0;
    return match == candidate;
}

int FingerprintReader::check(const RawImage& image) const {
    if (!initialized_) return kNotInitialized;
    return image.print.isEmpty() || isNoise(image.pixels) ? kNoTemplate : kOk;
}

}  // namespace platform
