/*
 * Drives a fingerprint reader against a simulated sensor and checks which signals it emits, how it
 * rates each touch and which stored template it finds. The listener writes down each signal and
 * keeps the last image, so a test acts on the sensor and then compares the recorded list. Capture
 * starts from the handler of the plug signal, which is why plugging the sensor in again is enough
 * to resume it.
 */
#include <QTest>
#include <random>

#include "platform/fingerprint/FingerprintReader.h"
#include "platform/fingerprint/SensorLink.h"
#include "support/Impresion.h"
#include "support/SensorVirtual.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// A reader that captures on any sensor and notes what it hears.
struct Listener : FingerprintReader {
    Listener() {
        connect(this, &Listener::sensorPlugged, [this](const QString& sensor) {
            events << "plugged";
            startCapture(sensor);
        });
        connect(this, &Listener::sensorUnplugged, [this] {
            events << "unplugged";
            stopCapture();
        });
        connect(this, &Listener::sensorMissing, [this](int code) { events << QString::number(code); });
        connect(this, &Listener::fingerPlaced, [this] { events << "down"; });
        connect(this, &Listener::fingerRemoved, [this] { events << "up"; });
        connect(this, &Listener::imageAcquired, [this](const QString&, const RawImage& acquired) {
            events << "image";
            image = acquired;
        });
        // Comes after the connections, because a signal emitted while initializing would otherwise
        // not be recorded.
        initialize();
    }

    // Searches with the last image received, so a finger must have been placed before. The score
    // is dropped.
    int match() const {
        int score = 0;
        return identify(image, score);
    }

    QStringList events;
    RawImage image;
};

class Reader : public testing::Test {
protected:
    // Declared before the reader, so that the sensor exists when the reader initializes and is
    // still there when it is destroyed.
    SensorVirtual sensor;
    Listener reader;
};

TEST_F(Reader, RatesEachTouchAndIsArmedAgainAfterAUselessOne) {
    const std::pair<QImage, int> cases[]{{ImagenEnBlanco(), Listener::kNoTemplate},
                                         {ImagenDeRuido(), Listener::kNoTemplate},
                                         {DedoMalo(), Listener::kBad},
                                         {DedoRegular(), Listener::kMedium},
                                         {Dedo(1), Listener::kHigh}};
    // The plug signal came while the fixture was being built, so it heads the list once. Each
    // touch then adds the same three events, even one that yields no template.
    QStringList expected{"plugged"};
    for (const auto& [picture, code] : cases) {
        sensor.Pon(picture);
        QByteArray made;
        EXPECT_EQ(reader.extract(reader.image, made), code);
        // A negative code must leave the output empty, and any other code must fill it.
        EXPECT_EQ(made.isEmpty(), code < 0);
        expected << "down"
                 << "image"
                 << "up";
    }
    EXPECT_EQ(reader.events, expected);
}

TEST_F(Reader, FindsTheFirstMatchPastDamagedTemplates) {
    const QByteArray sound = sensor.Plantilla(Dedo(1));
    const QByteArray other = sensor.Plantilla(Dedo(2));
    Candidates candidates{{1, ""}, {2, "F"}, {3, "FP3"}, {4, "no es una huella"}, {5, sound.left(200)}};
    // The fixed seed repeats the same choices on each run. Number 10 gets two bytes overwritten,
    // as 10 % 3 is 1 and the loop includes it.
    std::mt19937 random(1);
    for (int number = 10; number < 2000; ++number) {
        QByteArray damaged = other;
        for (int i = 0; i <= number % 3; ++i)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        candidates.insert(number, damaged);
    }
    // One good template under two ids shows that the first match wins.
    candidates.insert({{40'000, sound}, {40'001, sound}});
    reader.setCandidates(candidates);

    sensor.Pon(DedoMovido(1));
    EXPECT_EQ(reader.match(), 40'000);
    int score = 0;
    EXPECT_EQ(reader.verify(reader.image, 40'000, score), 1);
    // Candidate 4 is plain text, which compares as different instead of failing.
    EXPECT_EQ(reader.verify(reader.image, 4, score), 0);
    sensor.Pon(Dedo(3));
    EXPECT_EQ(reader.match(), 0);
}

TEST_F(Reader, FollowsTheSensorOutAndInAgain) {
    reader.setCandidates({{7, sensor.Plantilla(Dedo(1))}});
    sensor.Desconecta();
    sensor.Conecta();
    sensor.Pon(DedoMovido(1));
    // The number is the code that came with sensorMissing.
    EXPECT_EQ(reader.events.join(' '), "plugged unplugged -201 plugged down image up");
    EXPECT_EQ(reader.match(), 7);
}

TEST_F(Reader, ReopensTheSensorUnseen) {
    SensorLink& link = SensorLink::instance();
    reader.setCandidates({{7, sensor.Plantilla(Dedo(1))}});
    sensor.Desconecta();
    link.settings.renewAfter = 1s;
    sensor.Conecta();
    const auto becomes = [&](bool ready) {
        return QTest::qWaitFor([&] { return link.isReady() == ready; }, 60'000);
    };
    ASSERT_TRUE(becomes(true));
    // Emptied once the link is ready, so that an unplug or plug signal caused by the reopening
    // would show up below.
    reader.events.clear();
    link.settings.renewAfter = 120s;
    ASSERT_TRUE(becomes(false));

    sensor.Pon(DedoMovido(1));
    EXPECT_EQ(reader.events.join(' '), "down image up");
    EXPECT_EQ(reader.match(), 7);
}

}  // namespace
