#include "platform/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace platform {
namespace {

QString nameOnDisk(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + '/' + name)) return name;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0) return entries.fileName();
    }
    return name;
}

// A rename survives a power cut only once its folder is on disk too.
void syncFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// From the top down, since each is made the owner's alone as it is made.
bool makeFolders(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makeFolders(parent)) return false;
    // Another process may be making the same folder at this very moment.
    return QDir().mkdir(path, kOwnerOnly | QFile::ExeOwner) || QFileInfo(path).isDir();
}

}  // namespace

QString findPath(const QString& base, const QString& relative) {
    QString path = base;
    for (const QString& part : QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        path += '/' + nameOnDisk(path, part);
    }
    return path;
}

QString addressOnDisk(const QString& folder, const QString& address) {
    // A scheme (or a drive), an absolute path or a place within the page itself.
    static const QRegularExpression notRelative(R"(^(?:[a-z][a-z0-9+.-]*:|[/\\#?]))",
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression query("[?#]");
    if (notRelative.match(address).hasMatch()) return address;

    const qsizetype end = address.indexOf(query);
    const QString path = address.left(end);
    QString place = QFileInfo(folder).absoluteFilePath();
    // Past a part that is not a plain name there is no telling which folder is meant.
    bool known = true;
    const auto spelled = [&](const QString& part) {
        const QString name = QUrl::fromPercentEncoding(part.toUtf8());
        if (name == "..") {
            place = QFileInfo(place).path();
        } else if (!isPlainFileName(name)) {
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
        result += path[stop];
        start = stop + 1;
    }
    return result + address.sliced(path.size());
}

bool isPlainFileName(const QString& name) {
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return bytes;
    }
    throw FileError(QString("No se logró leer el archivo %1 (%2).").arg(path, file.errorString()));
}

void makeFolder(const QString& path) {
    if (!makeFolders(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))) {
        throw FileError(QString("No se logró crear la carpeta %1.").arg(path));
    }
}

void writeFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    // Before the first byte. The new file starts with the permissions of the one that it replaces, or else
    // with those of the umask; ours go over either. A share that keeps no permissions of its own may refuse
    // them, and there the share decides who reads the file: that is no reason to lose it.
    if (opened && access == FileAccess::OwnerOnly) file.setPermissions(kOwnerOnly);
    // commit() overlooks a failure of its own last flush, so flush first.
    if (!opened || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        throw FileError(QString("No se logró escribir el archivo %1 (%2).").arg(path, file.errorString()));
    }
    syncFolder(QFileInfo(path).path());
}

}  // namespace platform
