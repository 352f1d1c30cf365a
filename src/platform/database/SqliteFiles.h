#pragma once

#include <QString>
#include <memory>
#include <string>

namespace platform {

// The folder of a database file below the program folder, reached as every file of that folder is, and held
// open so that the engine names the file, and makes its journals, through this handle alone. The connections
// to files of one folder share its handle. While it is held, the engine's file layer lets the engine reach
// that file and its journals there; no other file by its name, whatever a journal names. Throws DatabaseError
// when it cannot be reached.
class HeldFolder {
public:
    explicit HeldFolder(const QString& file);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // The file, named through the handle.
    const QString& throughHandle() const { return throughHandle_; }
    // For the driver: the file through the handle, opened only if it is there, by the engine's file layer.
    QString uri() const;

private:
    std::shared_ptr<const int> handle_;
    QString throughHandle_;
    std::string name_;
};

// What the engine's file layer last refused to open on this thread, in words for a message; empty when it
// refused nothing since the last call.
QString takeRefusedFile();

}  // namespace platform
