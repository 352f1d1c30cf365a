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

    // The page with its encoding stated and its pictures inside, so that it looks the same anywhere. Only
    // pictures below the program folder go in: one named elsewhere is left as it is named.
    QByteArray selfContained() const;

private:
    QString path_;
    QByteArray html_;
};

struct Resource {
    QByteArray mimeType;
    QByteArray bytes;
};

// A file below the program folder that a page links, found without regard to case. It is empty when it cannot
// be read or is a link, and, left unread, when it lies outside that folder: whoever can change a page, or the
// layout that it is made from, could otherwise have any file of the reader's shown, printed or saved with it.
Resource readResource(const QString& absolutePath);

}  // namespace platform
