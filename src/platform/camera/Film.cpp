#include "platform/camera/Film.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/files/Files.h"

namespace platform {

Film::Film(const QString& path, QObject* parent) : QObject(parent) {
    auto* player = new QMediaPlayer(this);
    auto* sink = new QVideoSink(this);
    connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& videoFrame) {
        if (videoFrame.isValid()) emit frame(videoFrame.toImage());
    });
    connect(player, &QMediaPlayer::errorOccurred, this, &Film::failed);
    player->setVideoSink(sink);
    player->setLoops(QMediaPlayer::Infinite);
    // Read as the program's own files are, never through a link in its place. Made after the player, which is
    // deleted first and so stops reading it first.
    QFile* const file = openFile(path).release();
    if (!file) {
        QMetaObject::invokeMethod(this, &Film::failed, Qt::QueuedConnection);
        return;
    }
    file->setParent(this);
    player->setSourceDevice(file, QUrl::fromLocalFile(path));
    player->play();
}

}  // namespace platform
