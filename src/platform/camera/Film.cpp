#include "platform/camera/Film.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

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
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

}  // namespace platform
