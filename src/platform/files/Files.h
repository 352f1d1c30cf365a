#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform {

// what() is a sentence for the user that names the file.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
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
// program write, or copy into its pages, whatever file the link leads to. So a private file is never reached
// through a link: a write refuses one, even one that leads nowhere, and a read takes one for a missing file,
// though its message says what it is. That holds for the file's own name alone: a folder on its way may be a
// link, as one that an administrator moved to another disk. A file that the user names is reached wherever
// the user's link leads.
enum class FileAccess { Private, Usual };

// Whether anything is there under that name, a link included even when it leads nowhere.
bool entryExists(const QString& path);

// The private file opened for reading; null when it cannot be, as when it is missing or is a link.
std::unique_ptr<QFile> openFile(const QString& path);

// These throw FileError.
QByteArray readFile(const QString& path, FileAccess access = FileAccess::Private);
// Nothing when there is no such private file, or only a link; other failures still throw.
std::optional<QByteArray> readFileIfThere(const QString& path);
// The folders that are missing are made private; those that exist keep their permissions.
void makeFolder(const QString& path);
// Creates the file empty and private, unless it is there already. A link there is refused: whoever opens the
// file next would follow it.
void makeFile(const QString& path);
// Replaces the file durably and all at once: a failure leaves the earlier one whole.
void writeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Private);

}  // namespace platform
