#pragma once

#include <QThread>
#include <functional>

#include "platform/speech/SpeechEngine.h"

namespace platform {

// Says texts one after another on a thread of its own, so no call waits for the engine. Without an engine
// it stays silent.
class Speaker : public QObject {
    Q_OBJECT

public:
    // Called once, on the speaker's thread.
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    explicit Speaker(EngineFactory openEngine, QObject* parent = nullptr);
    ~Speaker() override;

    // Starts the engine ahead of the first text, which would otherwise do it.
    void start();
    void say(const QString& text);

private:
    class Queue;

    EngineFactory openEngine_;
    std::unique_ptr<QThread> thread_;
    Queue* queue_ = nullptr;  // deleted by its thread
};

}  // namespace platform
