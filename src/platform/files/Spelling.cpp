/*
 * Looks names up without regard to case and gives back the spelling of the entry found. findPath
 * and addressOnDisk both go through a path from the left and hand nameOnDisk one part at a time
 * with the folder reached so far, so each part must be settled before the next can be looked up.
 * findPath returns a path for opening files, while addressOnDisk returns an address and so also
 * deals with percent encoding, queries and fragments.
 */
#include "platform/files/Spelling.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "platform/files/Beneath.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

QString nameOnDisk(const QString& folder, const QString& name) {
    const int handle = openAt(folder, O_RDONLY | O_DIRECTORY);
    if (handle < 0) return name;
    const auto closeHandle = qScopeGuard([handle] { ::close(handle); });
    struct stat status {};
    // An exact name wins over one that differs in case, and spares the listing. A link counts as
    // present even if its target is missing.
    if (::fstatat(handle, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    for (const QString& found : namesIn(handle)) {
        if (found.compare(name, Qt::CaseInsensitive) == 0) return found;
    }
    return name;
}

}  // namespace

QString findPath(const QString& base, const QString& relative) {
    const QStringList parts = QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    // Mostly it is spelled as on disk already, which one call tells.
    QString path = base + (parts.isEmpty() ? QString() : '/' + parts.join('/'));
    if (entryExists(path)) return path;
    path = base;
    for (const QString& part : parts) path += '/' + nameOnDisk(path, part);
    return path;
}

QString addressOnDisk(const QString& folder, const QString& address) {
    // A scheme (or a drive), an absolute path or a place within the page itself.
    static const QRegularExpression notRelative(R"(^(?:[a-z][a-z0-9+.-]*:|[/\\#?]))",
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression query("[?#]");
    if (notRelative.match(address).hasMatch()) return address;

    // Without a query or fragment `end` is -1, for which left returns the whole address.
    const qsizetype end = address.indexOf(query);
    const QString path = address.left(end);
    QString place = QFileInfo(folder).absoluteFilePath();
    // Past a part that is not a plain name there is no telling which folder is meant.
    bool known = true;
    // Decodes a part to look it up and encodes it again only if the spelling changes: my%20pic.JPG
    // becomes My%20pic.jpg when the disk has "My pic.jpg". A part that already fits keeps its own
    // way of encoding.
    const auto spelled = [&](const QString& part) {
        const QString name = QUrl::fromPercentEncoding(part.toUtf8());
        if (name == "..") {
            place = QFileInfo(place).path();
        } else if (!isPlainFileName(name)) {
            // An empty part or a single dot stays in the same folder. Anything else that gets
            // here, such as a name with an encoded slash, ends the lookups, and the parts after it
            // are copied as they are.
            known = name == "." || name.isEmpty();
        } else {
            const QString onDisk = nameOnDisk(place, name);
            place += '/' + onDisk;
            if (onDisk != name) return QString::fromLatin1(QUrl::toPercentEncoding(onDisk));
        }
        return part;
    };

    QString result;
    for (qsizetype start = 0;;) {
        qsizetype stop = start;
        while (stop < path.size() && path[stop] != '/' && path[stop] != '\\') ++stop;
        const QString part = path.sliced(start, stop - start);
        result += known ? spelled(part) : part;
        if (stop == path.size()) break;
        // The separator is copied as written, so a backslash stays one.
        result += path[stop];
        start = stop + 1;
    }
    // Measured on the original path, because the result may have another length once a part is
    // encoded anew.
    return result + address.sliced(path.size());
}

bool isPlainFileName(const QString& name) {
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

}  // namespace platform
