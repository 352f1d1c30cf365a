#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// An HTML file in Windows-1252, as it was when it was read.
class Page {
public:
    Page() = default;
    // A file that cannot be read becomes a page that says so.
    explicit Page(const QString& path);
    // What the caller has just written to that file, whoever writes to it next.
    Page(const QString& path, const QByteArray& html);

    const QString& path() const { return path_; }
    const QByteArray& html() const { return html_; }

    // The page with its encoding stated and its pictures inside, so that it looks the same anywhere.
    QByteArray selfContained() const;

private:
    QString path_;
    QByteArray html_;
};

struct Resource {
    QByteArray mimeType;
    QByteArray bytes;
};

// A file that a page links, found without regard to case; empty when it cannot be read, or is a link.
Resource readResource(const QString& absolutePath);

}  // namespace platform
