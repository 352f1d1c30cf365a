#include "platform/database/SqliteFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/files/Beneath.h"

// Any account of a group that shares the program folder can put beside a database whatever it likes under the
// name of a journal: a pipe, which the engine would wait on for ever, or a journal that names another file,
// a super-journal, which the engine would read and then delete, wherever it is. So the engine reaches files
// through a layer of its own here. It opens, tests and deletes by name only the databases of the folders held
// open and their journals, and nothing that is not a file; and it never takes a rollback journal beside a
// database in WAL mode, where the engine makes none, for a transaction to undo.

namespace platform {
namespace {

constexpr char kThroughHandles[] = "/proc/self/fd/";

thread_local QString refused;

QString fileName(const char* path) {
    return QFileInfo(QFile::decodeName(path)).fileName();
}

// The engine's usual way with files, which this layer narrows.
sqlite3_vfs* usualFiles() {
    static sqlite3_vfs* const usual = sqlite3_vfs_find(nullptr);
    return usual;
}

using OpenCall = int (*)(const char*, int, int);
OpenCall usualOpen = nullptr;

bool mayBeOpened(mode_t mode) {
    return S_ISREG(mode) || S_ISDIR(mode);
}

int refuseNotAFile(const char* path) {
    refused = QString("El archivo %1 no es un archivo común: quítelo de la carpeta.").arg(fileName(path));
    errno = ENXIO;
    return -1;
}

// Every file that the engine opens, its shared memory included, in place of the system's open(). Opening a
// pipe waits for a writer, and a device may do anything: neither is opened at all. Should one take the place
// of the file meanwhile, it is opened without waiting, and closed.
int openOnlyFiles(const char* path, int flags, int mode) {
    if (std::strncmp(path, kThroughHandles, sizeof kThroughHandles - 1) != 0)
        return usualOpen(path, flags, mode);
    struct stat status {};
    const int follow = (flags & O_NOFOLLOW) ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(AT_FDCWD, path, &status, follow) == 0 && !S_ISLNK(status.st_mode) &&
        !mayBeOpened(status.st_mode))
        return refuseNotAFile(path);
    const int file = usualOpen(path, flags | O_NONBLOCK, mode);
    if (file < 0) return file;
    if (::fstat(file, &status) != 0 || !mayBeOpened(status.st_mode)) {
        ::close(file);
        return refuseNotAFile(path);
    }
    if (!(flags & O_NONBLOCK)) ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

// The databases of the folders held open, by the names that the engine is given for them, each with the
// number of connections that hold it.
std::mutex guard;
std::map<std::string, int> databases;

bool isHeld(const std::string& database) {
    const std::lock_guard lock(guard);
    return databases.contains(database);
}

// The database of which `name` is the journal with that suffix; empty when it is none held.
std::string heldWithSuffix(const char* name, std::string_view suffix) {
    const std::string_view whole(name);
    if (!whole.ends_with(suffix)) return {};
    std::string database(whole.substr(0, whole.size() - suffix.size()));
    return isHeld(database) ? database : std::string();
}

bool isOwnFile(const char* name, int flags) {
    if (flags & SQLITE_OPEN_MAIN_DB) return isHeld(name);
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) return !heldWithSuffix(name, "-journal").empty();
    if (flags & SQLITE_OPEN_WAL) return !heldWithSuffix(name, "-wal").empty();
    // A super-journal among them: the program never writes two databases in one transaction, so a journal
    // that names one is not its own.
    return false;
}

// Whether the header of the database says that it is in WAL mode. Read through the engine's own layer, which
// keeps the locks that the process holds on the file when it closes its handle, where a close of any other
// handle of the file would let them go.
bool inWalMode(sqlite3_vfs* files, const std::string& database) {
    std::vector<std::max_align_t> space(usualFiles()->szOsFile / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    // A name as the engine hands them over, with an empty list of parameters after it.
    const std::string name = database + std::string(3, '\0');
    int opened = 0;
    const int result =
        usualFiles()->xOpen(files, name.c_str(), file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &opened);
    unsigned char header[20]{};
    const bool wal = result == SQLITE_OK &&
                     file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK && header[18] == 2 &&
                     header[19] == 2;
    if (file->pMethods) file->pMethods->xClose(file);
    return wal;
}

int openOwnFile(sqlite3_vfs* files, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // Without a name, a temporary file of the engine's own, which it names and deletes at once.
    if (name && !isOwnFile(name, flags)) {
        refused = QString("La base de datos pidió abrir %1, que no es suyo, y no se le abrió.")
                      .arg(QFile::decodeName(name));
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return usualFiles()->xOpen(files, name, file, flags, outFlags);
}

int deleteOwnFile(sqlite3_vfs* files, const char* name, int syncFolder) {
    if (heldWithSuffix(name, "-journal").empty() && heldWithSuffix(name, "-wal").empty()) {
        refused = QString("La base de datos pidió borrar %1, que no es suyo, y no se le borró.")
                      .arg(QFile::decodeName(name));
        return SQLITE_IOERR_DELETE;
    }
    return usualFiles()->xDelete(files, name, syncFolder);
}

// What is not the engine's to reach is not there for it.
int accessOwnFile(sqlite3_vfs* files, const char* name, int flags, int* result) {
    if (const std::string database = heldWithSuffix(name, "-journal"); !database.empty()) {
        if (inWalMode(files, database)) {
            *result = 0;
            return SQLITE_OK;
        }
        return usualFiles()->xAccess(files, name, flags, result);
    }
    if (isHeld(name) || !heldWithSuffix(name, "-wal").empty() || !heldWithSuffix(name, "-shm").empty())
        return usualFiles()->xAccess(files, name, flags, result);
    *result = 0;
    return SQLITE_OK;
}

// The usual way turns /proc/self/fd/<n> back into the folder's path by reading those links, and would then
// open the database and make its journals by that path, in whatever folder has taken that name by then. This
// one keeps the name as it is given.
int fullNameAsGiven(sqlite3_vfs* files, const char* name, int size, char* full) {
    if (name[0] != '/') return usualFiles()->xFullPathname(files, name, size, full);
    if (std::strlen(name) >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
    sqlite3_snprintf(size, full, "%s", name);
    return SQLITE_OK;
}

const char* folderFiles() {
    static const char* const name = [] {
        sqlite3_vfs* const usual = usualFiles();
        usualOpen = reinterpret_cast<OpenCall>(usual->xGetSystemCall(usual, "open"));
        usual->xSetSystemCall(usual, "open", reinterpret_cast<sqlite3_syscall_ptr>(openOnlyFiles));
        static sqlite3_vfs files = *usual;
        files.zName = "held-folder";
        files.xOpen = openOwnFile;
        files.xDelete = deleteOwnFile;
        files.xAccess = accessOwnFile;
        files.xFullPathname = fullNameAsGiven;
        files.pNext = nullptr;
        sqlite3_vfs_register(&files, 0);
        return files.zName;
    }();
    return name;
}

// The engine keeps the name of a database's shared memory as the first connection to it gave it, and deletes
// that file by that name when the last one closes. So one handle of each folder serves every connection to a
// file of it, and stays open as long as any of them: a handle closed meanwhile could be given to another
// folder, and the name lead there. Takes `opened`, a handle of the folder or -1 and errno.
std::shared_ptr<const int> sharedFolder(int opened) {
    struct stat status {};
    if (opened < 0 || ::fstat(opened, &status) != 0) {
        const int error = errno;
        if (opened >= 0) ::close(opened);
        if (error == ENOENT || error == ENOTDIR) throw DatabaseError("El archivo no existe.");
        throw DatabaseError(QString("No se logró llegar a su carpeta (%1).").arg(reasonOf(error)));
    }
    static std::mutex folders_guard;
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const int>> folders;
    const std::lock_guard lock(folders_guard);
    std::weak_ptr<const int>& known = folders[{status.st_dev, status.st_ino}];
    if (std::shared_ptr<const int> held = known.lock()) {
        ::close(opened);
        return held;
    }
    std::shared_ptr<const int> held(new int(opened), [](const int* handle) {
        ::close(*handle);
        delete handle;
    });
    known = held;
    return held;
}

}  // namespace

HeldFolder::HeldFolder(const QString& file) : handle_(sharedFolder(openFolderOf(file))) {
    throughHandle_ =
        kThroughHandles + QString::number(*handle_) + '/' + QFileInfo(QDir::cleanPath(file)).fileName();
    name_ = QFile::encodeName(throughHandle_).toStdString();
    const std::lock_guard lock(guard);
    ++databases[name_];
}

HeldFolder::~HeldFolder() {
    const std::lock_guard lock(guard);
    if (--databases[name_] == 0) databases.erase(name_);
}

// So that the engine only opens the file, and never creates one where a link put there meanwhile leads.
QString HeldFolder::uri() const {
    return "file:" + QString::fromLatin1(QUrl::toPercentEncoding(throughHandle_, "/")) +
           "?mode=rw&vfs=" + folderFiles();
}

QString takeRefusedFile() {
    return std::exchange(refused, QString());
}

}  // namespace platform
