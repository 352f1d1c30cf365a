#pragma once

#include <QObject>
#include <memory>

namespace platform {

// Says one text at a time. Its calls may block, so it lives on a Speaker's thread.
class SpeechEngine : public QObject {
    Q_OBJECT

public:
    virtual void say(const QString& text) = 0;

signals:
    // The text was said, or could not be.
    void finished();
};

// The desktop's synthesiser with a Spanish voice; null when there is none. Takes seconds.
std::unique_ptr<SpeechEngine> openSpanishEngine();

}  // namespace platform
