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

// Reading and writing the program's files whole. Each is reached as Beneath.h says, and kept as Sharing.h
// says.
//
// Any account of a group that shares the folder can put a symbolic link where the program keeps a file, to
// have the program write, or copy into its pages, whatever file the link leads to. So no file is ever written
// through a link: a write refuses one, even one that leads nowhere, and even where the user named the file. A
// private file is not read through one either: a read takes it for a missing file, though its message says
// what it is; so does a private file reached by a way out of the program folder. A file that the user names,
// or that the administrator writes by hand, such as the settings, is read through a link at its name.
//
// Whatever is read is a regular file, never waited on as a pipe would be. The settings, which somebody of
// the group may have replaced, are also refused past 1 MB.
enum class FileAccess { Private, Usual, Settings };

// Whether the system refuses to tell whether the path is there: a folder on the way may not be searched.
bool isOutOfReach(const QString& path);

// Whether anything is there under that name, a link included even when it leads nowhere.
bool entryExists(const QString& path);

// The names of the regular files in the folder that match one of `patterns`, wildcards of any case, in the
// order of their names, as a listing shows them. A link counts where it leads a regular file within the
// program folder; below it, a folder that leads out of it lists nothing.
QStringList listFiles(const QString& folder, const QStringList& patterns);

// The names in the folder that `handle` has open for reading, but for those that begin with a dot, which a
// listing hides.
QStringList namesIn(int handle);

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

// For tests: `hook` runs with the path of each folder that makeFolder has just made, before it is given its
// group and mode; empty, as it always is in the program, nothing runs.
void onFolderMade(std::function<void(const QString&)> hook);

}  // namespace platform
