#include "platform/speech/Speaker.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <deque>

namespace platform {
namespace {

using namespace std::chrono_literals;

// When people come faster than they can be greeted, whoever a text was for has left by now.
constexpr auto kLongestWait = 60s;

// Far more than saying it takes: an engine without a sound device may never report the end.
std::chrono::milliseconds timeAllowedFor(const QString& text) {
    return 5s + text.size() * 150ms;
}

}  // namespace

class Speaker::Queue : public QObject {
public:
    Queue() {
        speaking_->setSingleShot(true);
        connect(speaking_, &QTimer::timeout, this, &Queue::sayNext);
    }

    void open(const EngineFactory& openEngine) {
        engine_ = openEngine();
        if (!engine_) return;
        connect(engine_.get(), &SpeechEngine::finished, this, &Queue::sayNext, Qt::QueuedConnection);
    }

    void add(const QString& text, QDeadlineTimer expiry) {
        if (!engine_) return;
        waiting_.emplace_back(text, expiry);
        if (!speaking_->isActive()) sayNext();
    }

private:
    void sayNext() {
        speaking_->stop();
        while (!waiting_.empty() && waiting_.front().second.hasExpired()) waiting_.pop_front();
        if (waiting_.empty()) return;
        const QString text = waiting_.front().first;
        waiting_.pop_front();
        speaking_->start(timeAllowedFor(text));
        engine_->say(text);
    }

    std::unique_ptr<SpeechEngine> engine_;
    std::deque<std::pair<QString, QDeadlineTimer>> waiting_;
    QTimer* const speaking_ = new QTimer(this);
};

Speaker::Speaker(EngineFactory openEngine, QObject* parent)
    : QObject(parent), openEngine_(std::move(openEngine)) {}

Speaker::~Speaker() {
    if (!thread_) return;
    thread_->quit();
    // An engine that hangs must not keep the program from closing, and a running thread cannot be deleted.
    if (!thread_->wait(QDeadlineTimer(10s))) std::ignore = thread_.release();
}

void Speaker::start() {
    if (thread_) return;
    thread_ = std::make_unique<QThread>();
    queue_ = new Queue;
    queue_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::finished, queue_, &QObject::deleteLater);
    QMetaObject::invokeMethod(queue_,
                              [queue = queue_, openEngine = openEngine_] { queue->open(openEngine); });
    thread_->start();
}

void Speaker::say(const QString& text) {
    if (text.isEmpty()) return;
    start();
    const QDeadlineTimer expiry(kLongestWait);
    QMetaObject::invokeMethod(queue_, [queue = queue_, text, expiry] { queue->add(text, expiry); });
}

}  // namespace platform
