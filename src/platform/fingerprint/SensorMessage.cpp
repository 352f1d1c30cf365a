/*
 * Turns messages into bytes and back with QDataStream. Both directions walk the same list of
 * fields, so they agree on the order.
 */
#include "platform/fingerprint/SensorMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <tuple>

namespace platform {

namespace {

// Yields references, const ones for encode() and writable ones for take().
auto fields(auto& message) {
    auto& image = message.image;
    return std::tie(message.kind, message.serial, message.sensor, message.candidates, image.width,
                    image.height, image.resolution, image.pixels, image.minutiae, image.print, image.match);
}

}  // namespace

QByteArray SensorMessage::encode() const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    std::apply([&](const auto&... field) { (stream << ... << field); }, fields(*this));
    return bytes;
}

std::optional<SensorMessage> SensorMessage::take(QByteArray& buffer) {
    SensorMessage message;
    QDataStream stream(buffer);
    // While a message is incomplete the commit fails and the buffer stays untouched, so more can
    // be appended.
    stream.startTransaction();
    std::apply([&](auto&... field) { (stream >> ... >> field); }, fields(message));
    if (!stream.commitTransaction()) return std::nullopt;
    buffer.remove(0, stream.device()->pos());
    return message;
}

}  // namespace platform
