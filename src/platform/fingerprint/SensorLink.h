#pragma once

#include <QProcess>
#include <QTimer>
#include <chrono>

#include "platform/fingerprint/SensorMessage.h"

namespace platform {

class FingerprintReader;

// The program's one connection to the sensor, shared by its readers. Of those that are capturing, the one
// that was initialised last gets the fingers.
//
// libfprint runs in a child process, razozu-sensor. It compares on the thread that waits for the finger, for
// seconds in a large company, and insists on GLib's default main context, which is the screen's.
class SensorLink : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString program;
        // libfprint reckons by the clock that a sensor is too hot after 180 seconds of waiting, and
        // forgets it with its context.
        std::chrono::milliseconds renewAfter = std::chrono::seconds(120);
        // How often to look for a sensor while there is none.
        std::chrono::milliseconds retryAfter = std::chrono::seconds(2);
    };

    static SensorLink& instance();

    void attach(FingerprintReader* reader);
    void detach(FingerprintReader* reader);
    // To be called when a reader starts or stops capturing, or changes its candidates.
    void rearm();

    // Empty while there is none.
    const QString& sensor() const { return sensor_; }
    // The reader that gets the fingers, if any.
    FingerprintReader* listener() const;
    // Whether a finger placed now would reach the right reader, compared with its latest candidates.
    bool isReady() const { return ready_ && !leaving_; }

    Settings settings;

signals:
    void fingerLifted();

private:
    SensorLink();
    ~SensorLink() override;

    void start();
    void askToLeave();
    void ended();
    void receive();
    void handle(const SensorMessage& message);
    void setSensor(const QString& sensor);
    void announce(FingerprintReader* reader);

    QProcess process_;
    QByteArray received_;
    QTimer renewal_;
    QTimer retry_;
    QTimer patience_;

    QList<FingerprintReader*> readers_;
    FingerprintReader* armedFor_ = nullptr;
    int serial_ = 0;
    // Touches from before this serial were meant for another reader.
    int firstSerialOfReader_ = 0;

    QString sensor_;
    bool searched_ = false;
    bool ready_ = false;
    bool leaving_ = false;
};

}  // namespace platform
