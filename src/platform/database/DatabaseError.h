#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// what() is "<number>: <description>".
class DatabaseError : public std::runtime_error {
public:
    // The number of failures that have none from the engine.
    static constexpr int kUnnumbered = -1;

    explicit DatabaseError(const QString& description, int number = kUnnumbered)
        : std::runtime_error((QString::number(number) + ": " + description).toStdString()),
          description_(description),
          number_(number) {}

    const QString& description() const { return description_; }
    int number() const { return number_; }

private:
    QString description_;
    int number_;
};

}  // namespace platform
