/*
 * Adapts QTextToSpeech to SpeechEngine: its state changes become finished(), and a Spanish locale
 * is chosen at the start.
 */
#include "platform/speech/SpeechEngine.h"

#include <QTextToSpeech>

namespace platform {
namespace {

class SpanishEngine : public SpeechEngine {
public:
    SpanishEngine() {
        connect(&speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            // Error counts as an end too, so that whoever waits for finished() can go on to the
            // next text.
            if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) emit finished();
        });
        if (works()) chooseLocale();
    }

    bool works() const { return speech_.state() != QTextToSpeech::Error; }
    void say(const QString& text) override { speech_.say(text); }

private:
    void chooseLocale() {
        QList<QLocale> locales = speech_.availableLocales();
        locales.removeIf([](const QLocale& locale) { return locale.language() != QLocale::Spanish; });
        if (locales.isEmpty()) return;
        const auto american = std::ranges::find_if(locales, [](const QLocale& locale) {
            return locale.territory() == QLocale::Mexico || locale.territory() == QLocale::LatinAmerica;
        });
        // From es_ES and es_MX, in that order, es_MX is taken; from es_ES alone, es_ES.
        speech_.setLocale(american != locales.end() ? *american : locales.first());
    }

    QTextToSpeech speech_;
};

}  // namespace

std::unique_ptr<SpeechEngine> openSpanishEngine() {
    // The constructor has already started the synthesiser, so its state can be asked at once.
    auto engine = std::make_unique<SpanishEngine>();
    if (!engine->works()) return nullptr;
    return engine;
}

}  // namespace platform
