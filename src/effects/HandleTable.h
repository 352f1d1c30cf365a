#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>

namespace effects {

using Handle = std::uint16_t;

// Gives windows and bitmaps the 16-bit names by which the exported routine takes them. 0 names nothing.
class HandleTable {
public:
    // 0 when the table is full, or the bitmap is empty or has a side that 16 bits cannot hold.
    Handle add(QWidget& window);
    Handle add(const QImage& bitmap);
    void release(Handle handle);

    // Null for a handle that is unknown or of the other kind, and for a window that was destroyed.
    QWidget* window(Handle handle) const;
    QImage bitmap(Handle handle) const;

private:
    struct Entry {
        QPointer<QWidget> window;
        QImage bitmap;
    };

    Handle insert(Entry entry);
    Entry find(Handle handle) const;

    std::map<Handle, Entry> entries_;
    Handle last_ = 0;
};

}  // namespace effects
