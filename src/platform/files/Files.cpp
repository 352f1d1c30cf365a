#include "platform/files/Files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <vector>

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

// How private an entry made in `folder` is kept.
class Keeping {
public:
    explicit Keeping(const QString& folder) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0) return;
        group_ = status.st_gid;
        shared_ = (status.st_mode & S_IRWXG) == S_IRWXG;
        // Then the new entry has the folder's group from the start.
        inherited_ = (status.st_mode & S_ISGID) || group_ == ::getegid();
    }

    bool shared() const { return shared_; }

    // To make the entry with: until it has the group, the group gets nothing.
    mode_t creationMode(bool isFolder) const { return mode(isFolder, shared_ && inherited_); }

    // Gives what was just made its permissions. A share that keeps no permissions of its own may refuse
    // them, and there the share decides who reads the file: that is no reason to lose it.
    void keep(int entry, bool isFolder) const {
        struct stat status {};
        const bool shared = shared_ && ::fstat(entry, &status) == 0 &&
                            (status.st_gid == group_ || ::fchown(entry, -1, group_) == 0);
        // Not through QFile: it would clear the set-group-id bit of a folder.
        ::fchmod(entry, mode(isFolder, shared));
    }

private:
    static mode_t mode(bool isFolder, bool shared) {
        if (isFolder) return shared ? S_ISGID | S_IRWXU | S_IRWXG : S_IRWXU;
        return shared ? S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP : S_IRUSR | S_IWUSR;
    }

    bool shared_ = false;
    gid_t group_ = 0;
    bool inherited_ = false;
};

// From the top down, since each is kept as the folder that it is made in says.
bool makeFolders(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makeFolders(parent)) return false;
    const Keeping keeping(parent);
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), keeping.creationMode(true)) != 0) {
        // Another process may be making the same folder at this very moment.
        const int error = errno;
        if (QFileInfo(path).isDir()) return true;
        errno = error;
        return false;
    }
    const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        keeping.keep(folder, true);
        ::close(folder);
    }
    return true;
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

bool isOutOfReach(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == EACCES;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    int error = 0;
    bool opened = false;
    if (path.startsWith(':')) {
        // One of the program's own resources, which have no handle.
        opened = file.open(QIODevice::ReadOnly);
    } else {
        // Opened here, so that the system's reason is at hand.
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (handle < 0) {
            error = errno;
        } else if (::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
            error = EISDIR;
        } else {
            opened = file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        }
        if (handle >= 0 && !opened) ::close(handle);
    }
    if (opened) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return bytes;
    }
    const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
    throw FileError(QString("No se logró leer el archivo %1 (%2).").arg(path, reason), error);
}

std::optional<QByteArray> readFileIfThere(const QString& path) {
    try {
        return readFile(path);
    } catch (const FileError& error) {
        if (error.code() == ENOENT || error.code() == ENOTDIR) return std::nullopt;
        throw;
    }
}

void makeFolder(const QString& path) {
    if (!makeFolders(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))) {
        // Also when the folder is there, but out of this account's reach.
        const int error = errno;
        throw FileError(QString("No se logró crear la carpeta %1 (%2).").arg(path, qt_error_string(error)),
                        error);
    }
}

void makeFile(const QString& path) {
    const Keeping keeping(QFileInfo(path).path());
    // Another process may be creating it at this very moment; O_EXCL never truncates its work.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            keeping.creationMode(false));
    if (file < 0) {
        const int error = errno;
        if (QFileInfo::exists(path)) return;
        throw FileError(QString("No se logró crear el archivo %1 (%2).").arg(path, qt_error_string(error)),
                        error);
    }
    keeping.keep(file, false);
    ::close(file);
}

void writeFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    const int error = opened ? 0 : errno;
    // Before the first byte. The new file starts with the permissions of the one that it replaces, or else
    // with those of the umask; ours go over either.
    if (opened && access == FileAccess::Private) Keeping(QFileInfo(path).path()).keep(file.handle(), false);
    // commit() overlooks a failure of its own last flush, so flush first.
    if (!opened || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        throw FileError(QString("No se logró escribir el archivo %1 (%2).").arg(path, file.errorString()),
                        error);
    }
    syncFolder(QFileInfo(path).path());
}

bool FileError::denied() const {
    return code_ == EACCES || code_ == EPERM;
}

void adoptFile(const QString& path) {
    const Keeping keeping(QFileInfo(path).path());
    if (!keeping.shared()) return;
    // Without following a link, and without waiting on a pipe that somebody put there.
    const int file =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
        keeping.keep(file, false);
    }
    ::close(file);
}

std::optional<GroupFolder> groupNotJoined(const QString& path) {
    struct stat status {};
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        if (folder == "/") return std::nullopt;
        folder = QFileInfo(folder).path();
    }
    if (!S_ISDIR(status.st_mode) || (status.st_mode & S_IRWXG) != S_IRWXG) return std::nullopt;
    std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
    groups.resize(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    groups.push_back(::getegid());
    if (std::ranges::find(groups, status.st_gid) != groups.end()) return std::nullopt;

    std::vector<char> buffer(16'384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return GroupFolder{folder, QString::fromLocal8Bit(found->gr_name)};
    }
    return GroupFolder{folder, QString::number(status.st_gid)};
}

}  // namespace platform
