#pragma once

#include <QString>
#include <stdexcept>

// A failure told in a sentence for the user. Like those of the database and of files, it travels up to
// the form that asked for the work, which shows it.
class Fallo : public std::runtime_error {
public:
    explicit Fallo(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}
};
