/*
 * Replays a recorded page at another size and place. Draw derives the origin and scales from the
 * target rectangle and keeps them in the image, where records read them through the Map methods.
 * One image therefore serves one Draw at a time.
 */
#include "printing/lmf_image.h"

namespace brenvale {

// The offset is truncated before the origin is added: 150 at scale 0.25 and origin 10 gives 47.
int TlmfImage::MapX(int x) const {
    return OriginX + static_cast<int>(x * ScaleX);
}

int TlmfImage::MapY(int y) const {
    return OriginY + static_cast<int>(y * ScaleY);
}

TPageRect TlmfImage::MapRect(const TPageRect& rect) const {
    return {MapX(rect.Left), MapY(rect.Top), MapX(rect.Right), MapY(rect.Bottom)};
}

std::vector<TPixelPoint> TlmfImage::MapPoints(const std::vector<TPixelPoint>& points) const {
    std::vector<TPixelPoint> mapped;
    mapped.reserve(points.size());
    for (const TPixelPoint& p : points) {
        mapped.push_back({MapX(p.X), MapY(p.Y)});
    }
    return mapped;
}

void TlmfImage::Draw(TPageCanvas& canvas, const TPageRect& rect) {
    OriginX = rect.Left;
    OriginY = rect.Top;
    // A 2400-pixel page over 600 pixels gives 0.25; a page without width gets 1 instead of a
    // division by zero.
    ScaleX = Width > 0 ? static_cast<double>(rect.Right - rect.Left) / Width : 1;
    ScaleY = Height > 0 ? static_cast<double>(rect.Bottom - rect.Top) / Height : 1;
    const auto idle = [this] {
        OriginX = OriginY = 0;
        ScaleX = ScaleY = 1;
    };
    try {
        for (const auto& record : Records) {
            record->Replay(*this, canvas);
        }
    } catch (...) {
        idle();
        throw;
    }
    idle();
}

}  // namespace brenvale
