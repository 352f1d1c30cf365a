#include "platform/files/Files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <functional>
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

const QString kLink = "es un enlace simbólico";

bool isLink(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A file opened for reading, or why it is not.
struct Opening {
    std::unique_ptr<QFile> file;
    // There is no such file, or, for a private one, only a link.
    bool absent = false;
    QString failure;
    int error = 0;  // the system's, where it gave one
};

Opening openToRead(const QString& path, FileAccess access) {
    Opening opening{.file = std::make_unique<QFile>(path)};
    if (path.startsWith(':')) {
        // The program's own resources hold no links, and have no handle.
        if (!opening.file->open(QIODevice::ReadOnly)) opening.failure = opening.file->errorString();
    } else {
        // Opened here, so that the system's reason is at hand.
        const int flags = O_RDONLY | O_CLOEXEC | (access == FileAccess::Private ? O_NOFOLLOW : 0);
        const int file = ::open(QFile::encodeName(path).constData(), flags);
        struct stat status {};
        if (file < 0) {
            opening.error = errno;
            // A last name that is a link fails as a loop of links would.
            const bool link = opening.error == ELOOP && access == FileAccess::Private && isLink(path);
            opening.absent = link || opening.error == ENOENT || opening.error == ENOTDIR;
            opening.failure = link ? kLink : qt_error_string(opening.error);
        } else if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
            ::close(file);
            opening.error = EISDIR;
            opening.failure = qt_error_string(EISDIR);
        } else if (!opening.file->open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(file);
            opening.failure = opening.file->errorString();
        }
    }
    if (!opening.failure.isEmpty()) opening.file.reset();
    return opening;
}

QByteArray contents(const QString& path, const Opening& opening) {
    QString failure = opening.failure;
    if (opening.file) {
        QByteArray bytes = opening.file->readAll();
        if (opening.file->error() == QFileDevice::NoError) return bytes;
        failure = opening.file->errorString();
    }
    throw FileError(QString("No se logró leer el archivo %1 (%2).").arg(path, failure), opening.error);
}

// The new content of a file in `folder`, which takes the file's place only once it is whole. Where the file
// system allows, it has no name until then, so that a crash leaves nothing of it behind.
class NewFile {
public:
    // The umask goes over `mode`.
    NewFile(int folder, QByteArray name, mode_t mode) : folder_(folder), name_(std::move(name)) {
        // Such a file gets its name through /proc.
        static const bool unnamed = ::access("/proc/self/fd", X_OK) == 0;
        if (unnamed) file_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (!unnamed || (file_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR))) {
            nameTemporary([this, mode](const QByteArray& candidate) {
                file_ =
                    ::openat(folder_, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                return file_ >= 0;
            });
        }
    }
    ~NewFile() {
        if (file_ >= 0) ::close(file_);
        if (!temporary_.isEmpty()) ::unlinkat(folder_, temporary_.constData(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int handle() const { return file_; }

    // All of it, and on to the disk.
    bool write(const QByteArray& bytes) const {
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t part = ::write(file_, bytes.constData() + written, bytes.size() - written);
            if (part < 0 && errno == EINTR) continue;
            if (part < 0) return false;
            written += part;
        }
        return ::fsync(file_) == 0;
    }

    // Neither a new name nor a rename follows a link that has the name by then: the rename replaces it.
    bool replace() {
        if (temporary_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_);
            const auto linkAs = [&self, this](const QByteArray& name) {
                return ::linkat(AT_FDCWD, self.constData(), folder_, name.constData(), AT_SYMLINK_FOLLOW) ==
                       0;
            };
            // A file that is new takes its name at once, so that a crash can leave no other behind.
            if (linkAs(name_)) return true;
            if (errno != EEXIST || !nameTemporary(linkAs)) return false;
        }
        if (::renameat(folder_, temporary_.constData(), folder_, name_.constData()) != 0) return false;
        temporary_.clear();
        return true;
    }

private:
    // Tries names beside the file's until one is free.
    bool nameTemporary(const std::function<bool(const QByteArray&)>& attempt) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int tries = 0; tries < 16; ++tries) {
            QByteArray candidate = name_ + '.';
            for (int i = 0; i < 6; ++i) candidate += kLetters[QRandomGenerator::global()->bounded(62)];
            if (attempt(candidate)) {
                temporary_ = candidate;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    int folder_;
    QByteArray name_;
    int file_ = -1;
    // The name that it has meanwhile, if any.
    QByteArray temporary_;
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

bool entryExists(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

std::unique_ptr<QFile> openFile(const QString& path) {
    return openToRead(path, FileAccess::Private).file;
}

QByteArray readFile(const QString& path, FileAccess access) {
    return contents(path, openToRead(path, access));
}

std::optional<QByteArray> readFileIfThere(const QString& path, FileAccess access) {
    const Opening opening = openToRead(path, access);
    if (opening.absent) return std::nullopt;
    return contents(path, opening);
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
        const bool link = isLink(path);
        if (!link && QFileInfo::exists(path)) return;
        throw FileError(
            QString("No se logró crear el archivo %1 (%2).").arg(path, link ? kLink : qt_error_string(error)),
            link ? ELOOP : error);
    }
    keeping.keep(file, false);
    ::close(file);
}

void writeFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    const auto fail = [&path](const QString& reason, int error) {
        throw FileError(QString("No se logró escribir el archivo %1 (%2).").arg(path, reason), error);
    };
    const auto failWithErrno = [&fail] {
        const int error = errno;
        fail(qt_error_string(error), error);
    };
    const QFileInfo target(path);
    const QByteArray name = QFile::encodeName(target.fileName());
    const int folder =
        ::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) failWithErrno();
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });

    // The file itself is never opened, so no link can lead the write astray; one that is there already is
    // refused rather than replaced. So is a file that this account may not write: whoever took that away from
    // it meant the file to stay.
    struct stat existing {};
    const bool replacing = ::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISLNK(existing.st_mode)) fail(kLink, ELOOP);
    if (replacing && ::faccessat(folder, name.constData(), W_OK, 0) != 0) failWithErrno();
    const bool usual = access == FileAccess::Usual;
    NewFile file(folder, name, usual ? 0666 : S_IRUSR | S_IWUSR);
    if (file.handle() < 0) failWithErrno();
    // Before the first byte. A file of the user's own keeps the permissions of the one that it replaces.
    if (!usual) Keeping(target.path()).keep(file.handle(), false);
    if (usual && replacing && S_ISREG(existing.st_mode)) ::fchmod(file.handle(), existing.st_mode & 07777);
    if (!file.write(bytes) || !file.replace()) failWithErrno();
    // A rename survives a power cut only once its folder is on disk too.
    ::fsync(folder);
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
    // Only where the system does not list the owner: a group made before an account may have its number.
    passwd owner{};
    passwd* listed = nullptr;
    const bool ownersOwn =
        ::getpwuid_r(status.st_uid, &owner, buffer.data(), buffer.size(), &listed) == 0 && listed
            ? owner.pw_gid == status.st_gid
            : status.st_gid == status.st_uid;
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return GroupFolder{folder, QString::fromLocal8Bit(found->gr_name), ownersOwn};
    }
    return GroupFolder{folder, QString::number(status.st_gid), ownersOwn};
}

}  // namespace platform
