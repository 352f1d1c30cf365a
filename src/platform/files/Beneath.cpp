#include "platform/files/Beneath.h"

#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <deque>
#include <vector>

namespace platform {
namespace {

const QString kOutside = "lleva fuera de la carpeta del programa";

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

}  // namespace

QString programFolder() {
    const QString chosen = qEnvironmentVariable("RAZOZU_DIR");
    return QDir::cleanPath(chosen.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : QDir(chosen).absolutePath());
}

QString belowProgramFolder(const QString& path) {
    return relativeBelow(programFolder(), QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

int openAt(const QString& path, int flags, mode_t mode) {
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

int openParent(const QString& path, int flags) {
    return openAt(QFileInfo(path).path(), flags | O_DIRECTORY);
}

int openFolderOf(const QString& path) {
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString below = belowProgramFolder(file);
    // The program folder and what is above it may be links, so a file may name the folder by its real path or
    // through another link to it. Its way is still judged as the file's folder is reached from the program
    // folder.
    if (below.isEmpty()) {
        const QString root = QFileInfo(programFolder()).canonicalFilePath();
        const QString folder = QFileInfo(QFileInfo(file).path()).canonicalFilePath();
        if (!root.isEmpty() && !folder.isEmpty())
            below = relativeBelow(root, folder + '/' + QFileInfo(file).fileName());
    }
    if (below.isEmpty()) {
        errno = EXDEV;
        return -1;
    }
    return openParent(programFolder() + '/' + below);
}

bool isLink(const QString& path) {
    const int entry = openAt(path, O_PATH | O_NOFOLLOW);
    if (entry < 0) return false;
    struct stat status {};
    const bool link = ::fstat(entry, &status) == 0 && S_ISLNK(status.st_mode);
    ::close(entry);
    return link;
}

QString reasonOf(int error) {
    return error == EXDEV ? kOutside : qt_error_string(error);
}

}  // namespace platform
