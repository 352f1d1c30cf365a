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

// Whether outside input can serve as a file name without leaving its folder.
bool isPlainFileName(const QString& name);

// These throw FileError.
QByteArray readFile(const QString& path);
void makeFolder(const QString& path);
// Replaces the file durably and all at once: a failure leaves the earlier one whole.
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
