#include "platform/files/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <functional>

#include "platform/files/Beneath.h"
#include "platform/files/Sharing.h"

namespace platform {
namespace {

const QString kLink = "es un enlace simbólico";
const QString kNotAFile = "no es un archivo común";
const QString kTooBig = "pasa de 1 MB";

// The settings are a few lines; anything bigger is somebody's doing, and is not to be read into memory.
constexpr qint64 kSettingsLimit = 1024 * 1024;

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

void onFolderMade(std::function<void(const QString&)> hook) {
    folderMade = std::move(hook);
}

bool FileError::denied() const {
    return code_ == EACCES || code_ == EPERM;
}

}  // namespace platform
