#include "platform/files/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

namespace platform {
namespace {

const QString kLink = "es un enlace simbólico";
const QString kOutside = "lleva fuera de la carpeta del programa";
const QString kNotAFile = "no es un archivo común";
const QString kTooBig = "pasa de 1 MB";

// The settings are a few lines; anything bigger is somebody's doing, and is not to be read into memory.
constexpr qint64 kSettingsLimit = 1024 * 1024;

// Keeps errno as the failure left it.
void closeKeepingError(int handle) {
    const int error = errno;
    ::close(handle);
    errno = error;
}

// `path` relative to `folder` when it lies below it, going by the names alone; empty when it does not, or
// when it is the folder itself. Both are absolute and clean.
QString relativeBelow(const QString& folder, const QString& path) {
    const qsizetype prefix = folder.endsWith('/') ? folder.size() : folder.size() + 1;
    if (path.size() <= prefix || !path.startsWith(folder) || path[prefix - 1] != '/') return {};
    return path.sliced(prefix);
}

// Opens `rest`, relative to the program folder `root` (reached as `rootPath`), without ever leaving the
// folder: each link on the way is followed by hand and must stay below it, an absolute one by naming the
// folder. This is what the system does in one call where it can; here it also serves absolute links and
// systems that lack the call. Without O_NOFOLLOW in `flags` a link at the last name is followed as well.
int openByHand(int root, const QString& rootPath, const QByteArray& rest, int flags, mode_t mode) {
    std::vector<int> folders{::fcntl(root, F_DUPFD_CLOEXEC, 0)};
    const auto closeAll = qScopeGuard([&folders] {
        const int error = errno;
        for (const int folder : folders) ::close(folder);
        errno = error;
    });
    if (folders.front() < 0) return -1;
    const auto fail = [](int error) {
        errno = error;
        return -1;
    };
    std::deque<QByteArray> parts;
    for (const QByteArray& part : rest.split('/')) parts.push_back(part);
    const bool follow = !(flags & O_NOFOLLOW);
    int links = 0;
    while (!parts.empty()) {
        const QByteArray name = parts.front();
        parts.pop_front();
        if (name.isEmpty() || name == ".") {
            if (!parts.empty()) continue;
            return ::openat(folders.back(), ".", flags, mode);
        }
        if (name == "..") {
            if (folders.size() == 1) return fail(EXDEV);
            ::close(folders.back());
            folders.pop_back();
            if (!parts.empty()) continue;
            return ::openat(folders.back(), ".", flags, mode);
        }
        const bool last = parts.empty();
        char target[PATH_MAX];
        const ssize_t length =
            last && !follow ? -1 : ::readlinkat(folders.back(), name.constData(), target, sizeof target);
        if (length < 0) {
            // Not a link. Should one take its place meanwhile, the open refuses it.
            if (last) return ::openat(folders.back(), name.constData(), flags | O_NOFOLLOW, mode);
            const int folder =
                ::openat(folders.back(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (folder < 0) return -1;
            folders.push_back(folder);
            continue;
        }
        if (length == sizeof target || ++links > 40) return fail(ELOOP);
        QByteArray leads(target, length);
        if (leads.startsWith('/')) {
            const QString absolute = QDir::cleanPath(QFile::decodeName(leads));
            const QString canonical = QFileInfo(rootPath).canonicalFilePath();
            QString within;
            for (const QString& folder : {rootPath, canonical}) {
                if (!folder.isEmpty()) within = absolute == folder ? "." : relativeBelow(folder, absolute);
                if (!within.isEmpty()) break;
            }
            if (within.isEmpty()) return fail(EXDEV);
            leads = QFile::encodeName(within);
            while (folders.size() > 1) {
                ::close(folders.back());
                folders.pop_back();
            }
        }
        const QList<QByteArray> through = leads.split('/');
        for (auto part = through.rbegin(); part != through.rend(); ++part) parts.push_front(*part);
    }
    return fail(ENOENT);
}

// A handle of `path` opened with `flags`, or -1 and errno. What is below the program folder is reached from
// the folder without leaving it, so that no link on the way, nor one at the last name where `flags` has
// O_NOFOLLOW, leads anywhere else; what leads out fails with EXDEV. The folder itself and what is above it
// are the administrator's, and are opened as they are named.
int openAt(const QString& path, int flags, mode_t mode = 0) {
    flags |= O_CLOEXEC;
    const QString below = belowProgramFolder(path);
    if (below.isEmpty()) return ::open(QFile::encodeName(path).constData(), flags, mode);
    const QString root = programFolder();
    const int folder = ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    const QByteArray rest = QFile::encodeName(below);
    open_how how{.flags = static_cast<quint64>(flags),
                 .mode = (flags & (O_CREAT | O_TMPFILE)) ? mode : 0,
                 .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    int file = static_cast<int>(::syscall(SYS_openat2, folder, rest.constData(), &how, sizeof how));
    // An absolute link may still lead within; and an old system lacks the call, or a rename meanwhile made
    // it give up.
    if (file < 0 && (errno == EXDEV || errno == ENOSYS || errno == EAGAIN)) {
        file = openByHand(folder, root, rest, flags, mode);
    }
    closeKeepingError(folder);
    return file;
}

// Whether the entry at `path` is a link, reached as openAt reaches it.
bool isLink(const QString& path) {
    const int entry = openAt(path, O_PATH | O_NOFOLLOW);
    if (entry < 0) return false;
    struct stat status {};
    const bool link = ::fstat(entry, &status) == 0 && S_ISLNK(status.st_mode);
    ::close(entry);
    return link;
}

// The folder that holds `path`, for the *at calls; -1 and errno when it cannot be reached.
int openParent(const QString& path, int flags = O_PATH) {
    return openAt(QFileInfo(path).path(), flags | O_DIRECTORY);
}

// The names in the folder that `handle` has open for reading, but for those that begin with a dot, which a
// listing hides.
QStringList namesIn(int handle) {
    const int listed = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    DIR* const entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0) ::close(listed);
        return {};
    }
    const auto closeEntries = qScopeGuard([entries] { ::closedir(entries); });
    QStringList names;
    while (const dirent* entry = ::readdir(entries)) {
        if (entry->d_name[0] != '.') names << QFile::decodeName(entry->d_name);
    }
    return names;
}

QString nameOnDisk(const QString& folder, const QString& name) {
    const int handle = openAt(folder, O_RDONLY | O_DIRECTORY);
    if (handle < 0) return name;
    const auto closeHandle = qScopeGuard([handle] { ::close(handle); });
    struct stat status {};
    if (::fstatat(handle, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    for (const QString& found : namesIn(handle)) {
        if (found.compare(name, Qt::CaseInsensitive) == 0) return found;
    }
    return name;
}

// How private an entry made in `folder` is kept.
class Keeping {
public:
    explicit Keeping(int folder) {
        struct stat status {};
        if (::fstat(folder, &status) != 0) return;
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

// A file opened for reading, or why it is not.
struct Opening {
    std::unique_ptr<QFile> file;
    // There is no such file, or, for a private one, only a link or a way out of the program folder.
    bool absent = false;
    QString failure;
    int error = 0;  // the system's, where it gave one
    // The most that may be read, if there is a limit.
    qint64 limit = -1;
};

Opening openToRead(const QString& path, FileAccess access) {
    Opening opening{.file = std::make_unique<QFile>(path)};
    if (path.startsWith(':')) {
        // The program's own resources hold no links, and have no handle.
        if (!opening.file->open(QIODevice::ReadOnly)) opening.failure = opening.file->errorString();
    } else {
        // Opened here, so that the system's reason is at hand. Without waiting for a writer, should the file
        // be a pipe.
        const bool isPrivate = access == FileAccess::Private;
        const int file = openAt(path, O_RDONLY | O_NONBLOCK | (isPrivate ? O_NOFOLLOW : 0));
        struct stat status {};
        if (file < 0) {
            opening.error = errno;
            // A last name that is a link fails as a loop of links would.
            const bool link = opening.error == ELOOP && isPrivate && isLink(path);
            opening.absent = link || opening.error == ENOENT || opening.error == ENOTDIR ||
                             (opening.error == EXDEV && isPrivate);
            opening.failure = link ? kLink : reasonOf(opening.error);
        } else if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(file);
            const bool folder = S_ISDIR(status.st_mode);
            opening.error = folder ? EISDIR : 0;
            opening.failure = folder ? qt_error_string(EISDIR) : kNotAFile;
        } else if (access == FileAccess::Settings && status.st_size > kSettingsLimit) {
            ::close(file);
            opening.failure = kTooBig;
        } else if (::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0 ||
                   !opening.file->open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(file);
            opening.failure = opening.file->errorString();
        }
    }
    if (!opening.failure.isEmpty()) opening.file.reset();
    if (access == FileAccess::Settings) opening.limit = kSettingsLimit;
    return opening;
}

QByteArray contents(const QString& path, const Opening& opening) {
    QString failure = opening.failure;
    if (opening.file) {
        // A file may grow while it is read.
        QByteArray bytes =
            opening.limit < 0 ? opening.file->readAll() : opening.file->read(opening.limit + 1);
        if (bytes.size() > opening.limit && opening.limit >= 0) {
            failure = kTooBig;
        } else if (opening.file->error() == QFileDevice::NoError) {
            return bytes;
        } else {
            failure = opening.file->errorString();
        }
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

// Whether a folder is there, reached as openAt reaches it; if not, errno says why.
bool isFolder(const QString& path) {
    const int folder = openAt(path, O_PATH | O_DIRECTORY);
    if (folder >= 0) ::close(folder);
    return folder >= 0;
}

std::function<void(const QString&)> folderMade;

// From the top down, since each is kept as the folder that it is made in says.
bool makeFolders(const QString& path) {
    if (isFolder(path)) return true;
    // Missing. Anything else, as a way out of the program folder, is a failure.
    if (errno != ENOENT) return false;
    const QString parent = QFileInfo(path).path();
    if (parent == path || !makeFolders(parent)) return false;
    const int outer = openParent(path);
    if (outer < 0) return false;
    const auto closeOuter = qScopeGuard([outer] { ::close(outer); });
    const Keeping keeping(outer);
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    if (::mkdirat(outer, name.constData(), keeping.creationMode(true)) != 0) {
        // Another process may be making the same folder at this very moment.
        const int error = errno;
        if (isFolder(path)) return true;
        errno = error;
        return false;
    }
    if (folderMade) folderMade(path);
    // The folder that was just made, and nothing that has taken its name since: the group and mode are
    // given to what this account owns, never through a link.
    const int folder = ::openat(outer, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (folder >= 0 && ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid()) {
        keeping.keep(folder, true);
    }
    if (folder >= 0) ::close(folder);
    return true;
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

int openFolderOf(const QString& path) {
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (belowProgramFolder(file).isEmpty()) {
        errno = EXDEV;
        return -1;
    }
    return openParent(file);
}

// What leads out of the program folder is refused with EXDEV.
QString reasonOf(int error) {
    return error == EXDEV ? kOutside : qt_error_string(error);
}

bool isOutOfReach(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == EACCES;
}

bool entryExists(const QString& path) {
    const int entry = openAt(path, O_PATH | O_NOFOLLOW);
    if (entry >= 0) ::close(entry);
    return entry >= 0;
}

QStringList listFiles(const QString& folder, const QStringList& patterns) {
    const int handle = openAt(folder, O_RDONLY | O_DIRECTORY);
    if (handle < 0) return {};
    const auto closeHandle = qScopeGuard([handle] { ::close(handle); });
    QStringList files;
    for (const QString& name : namesIn(handle)) {
        if (!QDir::match(patterns, name)) continue;
        struct stat status {};
        if (::fstatat(handle, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISLNK(status.st_mode)) {
            // Where it leads, as long as that is within the program folder.
            const int target = openAt(folder + '/' + name, O_PATH);
            if (target < 0 || ::fstat(target, &status) != 0) status.st_mode = 0;
            if (target >= 0) ::close(target);
        }
        if (S_ISREG(status.st_mode)) files << name;
    }
    std::ranges::sort(
        files, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return files;
}

void removeFile(const QString& path) {
    const int folder = openParent(path);
    const bool removed =
        folder >= 0 && ::unlinkat(folder, QFile::encodeName(QFileInfo(path).fileName()).constData(), 0) == 0;
    const int error = removed ? 0 : errno;
    if (folder >= 0) ::close(folder);
    // Not there, nor its folder: nothing to do.
    if (removed || error == ENOENT) return;
    throw FileError(QString("No se logró borrar el archivo %1 (%2).").arg(path, reasonOf(error)), error);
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
        throw FileError(QString("No se logró crear la carpeta %1 (%2).").arg(path, reasonOf(error)), error);
    }
}

void makeFile(const QString& path) {
    const auto fail = [&path](const QString& reason, int error) {
        throw FileError(QString("No se logró crear el archivo %1 (%2).").arg(path, reason), error);
    };
    const int folder = openParent(path);
    if (const int error = errno; folder < 0) fail(reasonOf(error), error);
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
    const Keeping keeping(folder);
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    // Another process may be creating it at this very moment; O_EXCL never truncates its work.
    const int file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              keeping.creationMode(false));
    if (file < 0) {
        const int error = errno;
        struct stat existing {};
        const bool there = ::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        if (there && S_ISLNK(existing.st_mode)) fail(kLink, ELOOP);
        if (there) return;
        fail(reasonOf(error), error);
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
        fail(reasonOf(error), error);
    };
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const int folder = openParent(path, O_RDONLY);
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
    if (!usual) Keeping(folder).keep(file.handle(), false);
    if (usual && replacing && S_ISREG(existing.st_mode)) ::fchmod(file.handle(), existing.st_mode & 07777);
    if (!file.write(bytes) || !file.replace()) failWithErrno();
    // A rename survives a power cut only once its folder is on disk too.
    ::fsync(folder);
}

QString programFolder() {
    const QString chosen = qEnvironmentVariable("RAZOZU_DIR");
    return QDir::cleanPath(chosen.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : QDir(chosen).absolutePath());
}

QString belowProgramFolder(const QString& path) {
    return relativeBelow(programFolder(), QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

void onFolderMade(std::function<void(const QString&)> hook) {
    folderMade = std::move(hook);
}

bool FileError::denied() const {
    return code_ == EACCES || code_ == EPERM;
}

void adoptFile(const QString& path) {
    const int folder = openParent(path);
    if (folder < 0) return;
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
    const Keeping keeping(folder);
    if (!keeping.shared()) return;
    // Without following a link, and without waiting on a pipe that somebody put there.
    const int file = ::openat(folder, QFile::encodeName(QFileInfo(path).fileName()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
