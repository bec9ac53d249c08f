#pragma once

#include <QPainter>

#include <memory>
#include <utility>

#include "common/qt_reserve.h"

namespace brenvale {

// Paints on a painter made for the device and ends it, also when painting fails. A painter
// still active when it is destroyed ends itself in its destructor, where a second failure (out
// of memory, as the SVG and PDF writers put their output together at the end) would abort the
// program; so a failed painting ends it here, and a painter that cannot end even then is left
// undestroyed rather than risk that abort. The failure goes on.
template <class Device, class Paint>
void PaintAndEnd(Device& device, Paint&& paint) {
    RequireQtReserve();
    auto painter = std::make_unique<QPainter>(&device);
    try {
        std::forward<Paint>(paint)(*painter);
        painter->end();
    } catch (...) {
        try {
            painter->end();
        } catch (...) {
        }
        if (painter->isActive()) {
            static_cast<void>(painter.release());
        }
        throw;
    }
}

}  // namespace brenvale
