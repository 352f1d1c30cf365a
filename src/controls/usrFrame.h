#pragma once

#include <QWidget>

#include "platform/widgets/Look.h"

// A filled rectangle with a border that holds a form's fields.
class usrFrame : public QWidget {
    Q_OBJECT

public:
    explicit usrFrame(const QString& nombre = "usrFrame1");

    // A colour number.
    int BackColor() const { return color_; }
    void BackColor(int PoColor);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int color_ = platform::colorNumber(platform::SystemColor::ButtonFace);
};
