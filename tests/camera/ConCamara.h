#pragma once

#include <gmock/gmock.h>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

// Hides the machine's real cameras from this process and its children, and gives them an empty folder.
class ConCamara : public testing::Test {
protected:
    ConCamara();

    // Plugs in a camera that films red at 320x240. A process lists its cameras once, so call it first.
    void EnchufaCamara();
    bool CamaraEstaLibre();
    // Keeps the camera from everybody else for the rest of the test.
    void OcupaCamara();

    QStringList Archivos() const;

    QTemporaryDir carpeta_;

private:
    QTemporaryDir sistema_;
    QFile dispositivo_;
};

// Equal but for what JPEG and the camera's colour space lose.
bool SeParece(const QColor& visto, const QColor& esperado);
