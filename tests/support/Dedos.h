#pragma once

#include <QImage>

// Generated pictures for the virtual sensor.

// The same seed gives the same finger, of high quality; different seeds do not match.
QImage Dedo(int semilla);
// That finger at another touch: shifted and turned.
QImage DedoMovido(int semilla);
// Fingers with few features.
QImage DedoRegular();
QImage DedoMalo();

QImage ImagenEnBlanco();
QImage ImagenDeRuido();
