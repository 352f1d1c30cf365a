#include <gmock/gmock.h>

#include <QSemaphore>

#include "VozDePrueba.h"
#include "support/Impresion.h"

namespace {

using testing::ElementsAre;

TEST(Speaker, NoEsperaAlMotorYDiceUnTextoTrasOtro) {
    VozDePrueba voz;
    QSemaphore arranque;
    platform::Speaker speaker([&] {
        arranque.acquire();
        return voz.Fabrica(false)();
    });
    // Long enough for the speaker not to give up on its end.
    const QString primero(2000, 'a');
    speaker.say(primero);
    speaker.say("dos");
    arranque.release();
    EXPECT_THAT(voz.Dicho(1), ElementsAre(primero));
    voz.Termina();
    EXPECT_THAT(voz.Dicho(2), ElementsAre(primero, "dos"));
}

TEST(Speaker, AbreElMotorSoloSiHaceFaltaYSinElCalla) {
    QSemaphore intentos;
    const auto sinMotor = [&] {
        intentos.release();
        return nullptr;
    };
    { const platform::Speaker callado(sinMotor); }
    EXPECT_EQ(intentos.available(), 0);

    platform::Speaker speaker(sinMotor);
    speaker.say("uno");
    EXPECT_TRUE(intentos.tryAcquire(1, 30'000));
}

}  // namespace
