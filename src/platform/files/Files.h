#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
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
// what the program keeps there is its owner's alone, as the databases are. A file that the user names in a
// save dialog is theirs to share: it gets the permissions that any program would give it.
enum class FileAccess { OwnerOnly, Usual };
inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// These throw FileError.
QByteArray readFile(const QString& path);
// The folders that are missing are made the owner's alone; those that exist keep their permissions.
void makeFolder(const QString& path);
// Replaces the file durably and all at once: a failure leaves the earlier one whole.
void writeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::OwnerOnly);

}  // namespace platform
