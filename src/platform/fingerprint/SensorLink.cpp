/*
 * Shares one child process, which works the sensor, among all attached readers. start launches it,
 * rearm sends it the candidates of the reader that is to hear of fingers, and receive cuts its
 * output into messages, which handle turns into that reader's signals. Requests carry a rising
 * serial, by which answers meant for an earlier reader are told apart and dropped. When the child
 * exits or cannot be started, ended arranges the next start as long as readers remain.
 */
#include "platform/fingerprint/SensorLink.h"

#include <QCoreApplication>
#include <ranges>

#include "platform/fingerprint/FingerprintReader.h"

namespace platform {

namespace {

// Time for the child to finish with a finger that is on the sensor. After it, a driver has hung.
constexpr std::chrono::seconds kPatience(30);

// Readers hear from the event loop, never from inside a call of ours: their forms open boxes and close.
void post(FingerprintReader* reader, std::function<void()> event) {
    // With the reader as context, Qt drops the call if the reader is destroyed first. One that was
    // finalized in the meantime is passed over by the check inside.
    QMetaObject::invokeMethod(
        reader,
        [reader, event = std::move(event)] {
            if (reader->isInitialized()) event();
        },
        Qt::QueuedConnection);
}

}  // namespace

SensorLink& SensorLink::instance() {
    static SensorLink* link = nullptr;
    if (!link) {
        link = new SensorLink;
        qAddPostRoutine([] {
            // Set to null only afterwards, because the destructor finalizes the readers and they
            // call instance() again.
            delete link;
            link = nullptr;
        });
    }
    return *link;
}

SensorLink::SensorLink() : settings{.program = QCoreApplication::applicationDirPath() + "/razozu-sensor"} {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &SensorLink::receive);
    connect(&process_, &QProcess::finished, this, &SensorLink::ended);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess does not emit finished for a program that never started. After a crash it does,
        // so calling ended for other errors would run it twice.
        if (error == QProcess::FailedToStart) ended();
    });
    for (QTimer* timer : {&renewal_, &retry_, &patience_}) timer->setSingleShot(true);
    connect(&renewal_, &QTimer::timeout, this, &SensorLink::askToLeave);
    connect(&retry_, &QTimer::timeout, this, &SensorLink::start);
    connect(&patience_, &QTimer::timeout, &process_, &QProcess::kill);
}

SensorLink::~SensorLink() {
    // Over a copy, since finalize has detach remove the reader from readers_. Detaching the last
    // one also closes the child's input, and the wait below gives it a second to leave.
    for (FingerprintReader* reader : QList(readers_)) reader->finalize();
    process_.disconnect(this);
    if (process_.state() == QProcess::NotRunning || process_.waitForFinished(1000)) return;
    process_.kill();
    process_.waitForFinished();
}

void SensorLink::attach(FingerprintReader* reader) {
    readers_ << reader;
    // A reader that comes after the first search is told its result; one that comes before hears
    // from setSensor.
    if (searched_) announce(reader);
    start();
}

void SensorLink::detach(FingerprintReader* reader) {
    readers_.removeAll(reader);
    // After the removal, so that another reader that is still capturing takes over.
    rearm();
    if (!readers_.isEmpty()) return;
    sensor_.clear();
    searched_ = false;
    retry_.stop();
    askToLeave();
}

void SensorLink::rearm() {
    FingerprintReader* reader = listener();
    ready_ = false;
    ++serial_;
    // Serials 5 and 6 for the same reader leave the limit at 5, so a touch reported under 5 still
    // reaches it after new candidates were sent. If 7 goes to another reader, the limit becomes 7,
    // and answers under 5 and 6 are dropped.
    if (std::exchange(armedFor_, reader) != reader) firstSerialOfReader_ = serial_;
    // Nothing is lost by not writing here, since start calls rearm for the next child.
    if (!reader || leaving_ || process_.state() == QProcess::NotRunning) return;
    process_.write(SensorMessage{.serial = serial_, .candidates = reader->candidates()}.encode());
}

void SensorLink::start() {
    if (process_.state() != QProcess::NotRunning) return;
    retry_.stop();
    // Half a message from the previous child must not run into the first of the new one.
    received_.clear();
    renewal_.start(settings.renewAfter);
    process_.start(settings.program, {});
    // The process is only starting, but QProcess holds what is written until it runs.
    rearm();
}

void SensorLink::askToLeave() {
    // A repeated request must not start the patience anew for a child that hangs.
    if (process_.state() == QProcess::NotRunning || std::exchange(leaving_, true)) return;
    process_.closeWriteChannel();
    patience_.start(kPatience);
}

void SensorLink::ended() {
    renewal_.stop();
    patience_.stop();
    ready_ = false;
    const bool asked = std::exchange(leaving_, false);
    if (readers_.isEmpty()) return;
    // A child that was asked to leave is replaced without delay, and its sensor still counts as
    // plugged. One that ended unasked is retried after a pause, and the readers hear that the
    // sensor is gone.
    retry_.start(asked ? std::chrono::milliseconds(0) : settings.retryAfter);
    if (!asked) setSensor({});
}

void SensorLink::receive() {
    received_ += process_.readAllStandardOutput();
    while (const auto message = SensorMessage::take(received_)) handle(*message);
}

void SensorLink::handle(const SensorMessage& message) {
    if (message.kind == SensorMessage::Opened && !leaving_) return setSensor(message.sensor);

    FingerprintReader* reader = armedFor_;
    if (!reader || message.serial < firstSerialOfReader_) return;
    // An Armed that answers an older request does not count, and a finger message ends the
    // readiness.
    ready_ = message.kind == SensorMessage::Armed && message.serial == serial_;
    // The sensor's name is copied now, as sensor_ may have changed when the event is delivered.
    post(reader, [this, reader, message, sensor = sensor_] {
        switch (message.kind) {
            case SensorMessage::FingerDown: emit reader->fingerPlaced(sensor); break;
            case SensorMessage::Captured: emit reader->imageAcquired(sensor, message.image); break;
            case SensorMessage::FingerUp:
                emit reader->fingerRemoved(sensor);
                emit fingerLifted();
                break;
            default: break;
        }
    });
}

void SensorLink::setSensor(const QString& sensor) {
    // The first result is announced even if it is empty and so equal to the initial sensor_;
    // otherwise nobody would learn that no sensor was found.
    if (std::exchange(searched_, true) && sensor == sensor_) return;
    const QString gone = std::exchange(sensor_, sensor);
    for (FingerprintReader* reader : std::as_const(readers_)) {
        if (!gone.isEmpty()) post(reader, [reader, gone] { emit reader->sensorUnplugged(gone); });
        announce(reader);
    }
}

void SensorLink::announce(FingerprintReader* reader) {
    post(reader, [reader, sensor = sensor_] {
        if (sensor.isEmpty()) {
            emit reader->sensorMissing(FingerprintReader::kCannotConnect);
        } else {
            emit reader->sensorPlugged(sensor);
        }
    });
}

FingerprintReader* SensorLink::listener() const {
    // Readers stand in the order in which they were attached. Going backwards gives the finger to
    // the newest that captures, and once that stops, to the one before it.
    for (FingerprintReader* reader : readers_ | std::views::reverse) {
        if (reader->isCapturing()) return reader;
    }
    return nullptr;
}

}  // namespace platform
