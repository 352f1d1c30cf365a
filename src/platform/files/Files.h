#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform {

// what() is a sentence for the user that names the file.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), code_(code) {}

    // The system's reason, an errno; 0 where it gave none.
    int code() const { return code_; }
    bool denied() const;

private:
    int code_;
};

// The path `relative` (separated by "/" or "\") below `base`, each part spelled as it is on disk when it
// exists under any case. Parts that do not exist stay as given, so the result also serves to create a file.
// A part that is not there under its exact name costs a listing of its folder.
QString findPath(const QString& base, const QString& relative);

// A relative address, as a page in `folder` links a file, with each part that names an entry on disk under
// another case spelled as that entry is, so that a browser finds it too. Parts that do not exist, and
// addresses that are not relative, stay as given.
QString addressOnDisk(const QString& folder, const QString& address);

// Whether outside input can serve as a file name without leaving its folder.
bool isPlainFileName(const QString& name);

// Who may read a file once it is written. The program folder holds everybody's pay and personal data, so
// what the program keeps there is private, as the databases are: its owner's alone, unless the folder that
// it is made in grants its group read, write and search. Such a folder serves every account of the group,
// as the workstations of an office share one, and what is made there is the group's too: files 0660, and
// folders 2770, so that they pass the group on. Where the entry cannot be given that group, it stays its
// owner's alone. Nobody else ever gets a permission, whatever the umask. A file that the user names in a save
// dialog is theirs to share: it gets the permissions that any program would give it.
//
// Any account of such a group can also put a symbolic link where the program keeps a file, to have the
// program write, or copy into its pages, whatever file the link leads to. So no file is ever written through
// a link: a write refuses one, even one that leads nowhere, and even where the user named the file. A private
// file is not read through one either: a read takes it for a missing file, though its message says what it
// is. A file that the user names, or that the administrator writes by hand, such as the settings, is read
// through a link at its name.
//
// Nor does anything below the program folder lead out of it, whoever named it: a folder on the way, or a
// link that may be followed, that leads out is refused as a link at the name is, "(lleva fuera de la carpeta
// del programa)", and a private file reached that way reads as missing. A link that stays within the folder
// serves, and the program folder itself, and what is above it, are the administrator's: they may be links,
// as to another disk.
//
// Whatever is read is a regular file, never waited on as a pipe would be. The settings, which somebody of
// the group may have replaced, are also refused past 1 MB.
enum class FileAccess { Private, Usual, Settings };

// Where the installation keeps its settings and data: $RAZOZU_DIR, else the executable's folder; absolute.
QString programFolder();
// The path relative to the program folder when it lies below it, going by the names alone; empty when it does
// not. Where a name on the way leads is for the functions below to judge as they reach the file.
QString belowProgramFolder(const QString& path);

// A handle of the folder that holds `path`, a file below the program folder, reached from the program folder
// as everything below it is; -1 and errno when it cannot be, EXDEV where the path, or a folder on the way,
// leads out of the program folder. Through it, "/proc/self/fd/<handle>/<name>" names that file and those
// beside it in that very folder, whatever takes the place of a name on the way meanwhile: so a library that
// opens files by their names, and does not turn that name back into a path, opens none elsewhere. The caller
// closes it.
int openFolderOf(const QString& path);
// The system's reason for a failure, an errno, in words for a message.
QString reasonOf(int error);

// Whether the system refuses to tell whether the path is there: a folder on the way may not be searched.
bool isOutOfReach(const QString& path);

// Whether anything is there under that name, a link included even when it leads nowhere.
bool entryExists(const QString& path);

// The names of the regular files in the folder that match one of `patterns`, wildcards of any case, in the
// order of their names, as a listing shows them. A link counts where it leads a regular file within the
// program folder; below it, a folder that leads out of it lists nothing.
QStringList listFiles(const QString& folder, const QStringList& patterns);

// Deletes the file, or a link itself rather than what it leads to; nothing is done when it is not there.
// Throws FileError.
void removeFile(const QString& path);

// The private file opened for reading; null when it cannot be, as when it is missing, is a link or is no
// regular file.
std::unique_ptr<QFile> openFile(const QString& path);

// These throw FileError.
QByteArray readFile(const QString& path, FileAccess access = FileAccess::Private);
// Nothing when there is no such file, or for a private one only a link or a way out of the program folder.
// One that is there but cannot be read is a failure all the same: the settings that the administrator writes
// are read this way, with Settings.
std::optional<QByteArray> readFileIfThere(const QString& path, FileAccess access = FileAccess::Private);
// The folders that are missing are made private; those that exist keep their permissions.
void makeFolder(const QString& path);
// Creates the file empty and private, unless it is there already. A link there is refused: whoever opens the
// file next would follow it.
void makeFile(const QString& path);
// Replaces the file durably and all at once: a failure leaves the earlier one whole.
void writeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Private);

// Gives a file that another library made in a folder, as SQLite makes its journals, what the folder gives the
// program's own files, if this account owns it. Elsewhere than in a group's folder it stays as it was made.
void adoptFile(const QString& path);

// A folder that grants its group read, write and search, and refuses this process what it needs there
// because the process is not of that group.
struct GroupFolder {
    QString folder;
    QString group;  // its name, or its number when it has none
    // The group is still its owner's own, so the folder was never given to a group: the owner's primary
    // group, or for an owner whom the system does not list, the group numbered as the owner, as Debian makes
    // each account's.
    bool ownersOwn = false;
};
// The nearest folder on the path that this process can see, if it is such a folder.
std::optional<GroupFolder> groupNotJoined(const QString& path);

// For tests: `hook` runs with the path of each folder that makeFolder has just made, before it is given its
// group and mode; empty, as it always is in the program, nothing runs.
void onFolderMade(std::function<void(const QString&)> hook);

}  // namespace platform
