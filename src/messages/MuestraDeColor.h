#pragma once

#include "controls/EtiquetaPulsable.h"

// A patch of colour that opens the colour dialog when clicked. It starts as the button face.
class MuestraDeColor : public EtiquetaPulsable {
public:
    explicit MuestraDeColor(const QString& nombre);

    // A colour number, kept as it came so that a system colour stays one.
    int Color() const { return color_; }
    void Color(int numero);

private:
    void Elige();

    int color_ = 0;
};
