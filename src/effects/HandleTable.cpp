#include "effects/HandleTable.h"

namespace effects {

Handle HandleTable::add(QWidget& window) {
    return insert({.window = &window});
}

Handle HandleTable::add(const QImage& bitmap) {
    if (bitmap.isNull() || std::max(bitmap.width(), bitmap.height()) > INT16_MAX) return 0;
    return insert({.bitmap = bitmap});
}

void HandleTable::release(Handle handle) {
    entries_.erase(handle);
}

QWidget* HandleTable::window(Handle handle) const {
    return find(handle).window;
}

QImage HandleTable::bitmap(Handle handle) const {
    return find(handle).bitmap;
}

Handle HandleTable::insert(Entry entry) {
    if (entries_.size() == UINT16_MAX) return 0;
    // Going round keeps a released handle from soon naming something else.
    do {
        ++last_;
    } while (last_ == 0 || entries_.contains(last_));
    entries_.emplace(last_, std::move(entry));
    return last_;
}

HandleTable::Entry HandleTable::find(Handle handle) const {
    const auto found = entries_.find(handle);
    return found == entries_.end() ? Entry() : found->second;
}

}  // namespace effects
