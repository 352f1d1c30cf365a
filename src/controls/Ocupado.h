#pragma once

#include <QGuiApplication>

// Shows the busy cursor while it lives. Let it end before a box opens.
class Ocupado {
public:
    Ocupado() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ocupado() { QGuiApplication::restoreOverrideCursor(); }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
};
