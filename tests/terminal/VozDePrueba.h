#pragma once

#include <QMutex>
#include <QStringList>
#include <QTest>

#include "platform/speech/Speaker.h"

// Stands in for the synthesiser and notes what it is asked to say.
class VozDePrueba {
public:
    // With `terminaSola` false, each text lasts until Termina().
    platform::Speaker::EngineFactory Fabrica(bool terminaSola = true) {
        return [notas = notas_, terminaSola] { return std::make_unique<Motor>(notas, terminaSola); };
    }

    // Everything said so far, once that is at least `cuantos` texts.
    QStringList Dicho(int cuantos) const {
        std::ignore = QTest::qWaitFor([&] { return Textos().size() >= cuantos; }, 30'000);
        return Textos();
    }
    void Termina() const { emit notas_->motor->finished(); }

private:
    struct Notas {
        QMutex candado;
        QStringList textos;
        platform::SpeechEngine* motor = nullptr;
    };

    class Motor : public platform::SpeechEngine {
    public:
        Motor(std::shared_ptr<Notas> notas, bool terminaSola)
            : notas_(std::move(notas)), terminaSola_(terminaSola) {}

        void say(const QString& texto) override {
            const QMutexLocker candado(&notas_->candado);
            notas_->motor = this;
            notas_->textos << texto;
            if (terminaSola_) emit finished();
        }

    private:
        std::shared_ptr<Notas> notas_;
        bool terminaSola_;
    };

    QStringList Textos() const {
        const QMutexLocker candado(&notas_->candado);
        return notas_->textos;
    }

    std::shared_ptr<Notas> notas_ = std::make_shared<Notas>();
};
