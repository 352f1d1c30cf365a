#pragma once

#include <QLabel>

#include "admin/Ribbon.h"

// The top of the main window: the company's logo, the ribbon and the maker's logo.
class BandaSuperior : public QWidget {
public:
    BandaSuperior();

    Ribbon* const Ribbon1;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* imgDer;
    QLabel* Image1;
};

// The size at which a logo of that natural size shows in its panel, both in twips.
QSize AjustaLogotipo(QSize natural);
