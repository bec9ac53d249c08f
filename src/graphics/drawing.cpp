// The drawing list: building operations, extents and layer visibility.

#include "graphics/drawing.h"

#include <algorithm>

#include "geometry/plane_geometry.h"
#include "graphics/axes.h"
#include "graphics/text.h"

namespace brenvale {

// Only a pointer is kept, so the metrics must outlive the drawing.
TDrawing::TDrawing(const TTextMetrics& metrics) : metrics_(&metrics) {
    for (int layer : {0, 1, 60, 61}) {
        layerVisible_[layer] = 1;
    }
}

// The inverted limits let the first box replace them: a box from 2 to 5 in X gives min(1e10, 2) =
// 2 and max(-1e10, 5) = 5. Objects already in the list are not measured again.
void TDrawing::ResetExtents() {
    MinX = MinY = 1e10;
    MaxX = MaxY = -1e10;
}

void TDrawing::Widen(double minX, double minY, double maxX, double maxY) {
    MinX = std::min(MinX, minX);
    MinY = std::min(MinY, minY);
    MaxX = std::max(MaxX, maxX);
    MaxY = std::max(MaxY, maxY);
}

// A layer outside 0 to 255 counts as hidden, which also keeps the index inside the array.
bool TDrawing::IsLayerVisible(int layer) const {
    return layer >= 0 && layer < 256 && layerVisible_[layer] != 0;
}

void TDrawing::SetLayerVisible(int layer, bool visible) {
    if (layer >= 0 && layer < 256) {
        layerVisible_[layer] = visible ? 1 : 0;
    }
}

void TDrawing::CopyLayerVisibility(const TDrawing& other) {
    layerVisible_ = other.layerVisible_;
}

std::uint32_t TDrawing::NewObjectID() {
    if (!AutoNumber) {
        return 0;
    }
    // Increments first, so the first identifier is 1. Turning numbering off does not reset the
    // count: after 7 come zeros, then 8 once it is on again.
    return ++lastObjectID_;
}

template <typename T>
T& TDrawing::Append(std::unique_ptr<T> object) {
    object->ID = NewObjectID();
    object->GrowExtents(*this);
    // Taken before the move empties the pointer. It stays valid as the list grows, because the
    // vector moves the pointers and not the objects.
    T& added = *object;
    objects_.push_back(std::move(object));
    return added;
}

// Unlike Append, this leaves the ID alone. The pointer must not be null, since it is used at once.
TGObject& TDrawing::AddObject(std::unique_ptr<TGObject> object) {
    object->GrowExtents(*this);
    TGObject& added = *object;
    objects_.push_back(std::move(object));
    return added;
}

TLine& TDrawing::AddLine(int layer, bool useLayerColor, double x1, double y1, double x2, double y2,
                         bool useLayerLinetype) {
    return Append(std::make_unique<TLine>(layer, useLayerColor, x1, y1, x2, y2, useLayerLinetype));
}

TPolyLine& TDrawing::AddPolyline(TVertList vertices, int layer, bool useLayerColor,
                                 bool useLayerLinetype) {
    return Append(
        std::make_unique<TPolyLine>(layer, useLayerColor, useLayerLinetype, std::move(vertices)));
}

TLineList& TDrawing::AddLineList(TVertList vertices, int layer, bool useLayerColor,
                                 bool useLayerLinetype) {
    return Append(
        std::make_unique<TLineList>(layer, useLayerColor, useLayerLinetype, std::move(vertices)));
}

TArrow& TDrawing::AddArrow(int layer, bool useLayerColor, double tipX, double tipY, double size,
                           double angle, bool useLayerLinetype) {
    return Append(
        std::make_unique<TArrow>(layer, useLayerColor, tipX, tipY, size, angle, useLayerLinetype));
}

// Adds three separate objects, each with its own identifier while numbering is on. The arrow's
// angle is taken from K towards P, so that its tip at P points away from the leader's lines.
void TDrawing::AddLeader(int layer, bool useLayerColor, double px, double py, double kx, double ky,
                         double ex, double ey, double arrowSize, bool useLayerLinetype) {
    AddLine(layer, useLayerColor, px, py, kx, ky, useLayerLinetype);
    AddLine(layer, useLayerColor, kx, ky, ex, ey, useLayerLinetype);
    AddArrow(layer, useLayerColor, px, py, arrowSize, Angle(kx, ky, px, py), useLayerLinetype);
}

TText& TDrawing::AddText(const std::string& text, int layer, double x, double y, double height,
                         double angle, bool useLayerColor) {
    // The flag overrides the layer passed in: layer 5 with the flag set still gives 61.
    const int onLayer = useLayerColor ? TextLayer : layer;
    // The text is given the justification current at this moment, so SetJustify has to come before
    // AddText.
    return Append(std::make_unique<TText>(*metrics_, x, y, text, height, angle, onLayer,
                                          useLayerColor, hJust_, vJust_));
}

void TDrawing::AddJustifiedText(const std::string& text, int code, double x, double y,
                                double height, double angle, int layer, bool useLayerColor) {
    const int previousH = hJust_;
    const int previousV = vJust_;
    struct Justification {
        int Code, H, V;
    };
    static constexpr Justification Codes[] = {{0, 1, 1}, {1, 0, 2},  {2, 1, 2},
                                              {3, 0, 1}, {-3, 2, 1}, {-1, 2, 2}};
    // Code -3, for example, selects H 2 and V 1. An unlisted code matches nothing, and the text
    // then takes the justification already current.
    for (const Justification& j : Codes) {
        if (j.Code == code) {
            SetJustify(j.H, j.V, 1);
        }
    }
    AddText(text, layer, x, y, height, angle, useLayerColor);
    // Appended even when no code matched, so a listed code adds three objects to the list and
    // another code two.
    SetJustify(previousH, previousV, 1);
}

THorizAxis& TDrawing::AddHorizAxis(const std::string& title, int layer, double x1, double y,
                                   double x2, double tick, double tickLength, double labelHeight,
                                   double titleHeight, double yScale, int labelStyle,
                                   double labelFactor, double labelOffset) {
    // The horizontal axis has no scale of its own, so its Y is multiplied here.
    return Append(std::make_unique<THorizAxis>(title, layer, x1, y * yScale, x2, tick, tickLength,
                                               labelHeight, titleHeight, labelStyle, labelFactor,
                                               labelOffset));
}

TVertAxis& TDrawing::AddVertAxis(const std::string& title, int side, double x, double y1, double y2,
                                 double tick, double tickLength, double labelHeight,
                                 double titleHeight, double yScale, int labelStyle, int layer,
                                 double labelFactor, double labelOffset) {
    // Here y1 and y2 go in unscaled with yScale beside them, because the axis does the multiplying
    // itself; doing it here as well would scale them twice.
    return Append(std::make_unique<TVertAxis>(title, side, x, y1, y2, tick, tickLength, labelHeight,
                                              titleHeight, yScale, labelStyle, layer, labelFactor,
                                              labelOffset));
}

// Appends on each call, even for the colour already current, unlike SetLineStyle.
void TDrawing::SetColor(TColor color, int layer) {
    color_ = color;
    Append(std::make_unique<TColorObj>(color, layer));
}

void TDrawing::SetLineStyle(int style, int width, int layer, bool force) {
    // The layer is not compared, so repeating the current pen for another layer adds nothing
    // unless force is set.
    if (!force && style == penStyle_ && width == penWidth_) {
        return;
    }
    penStyle_ = style;
    penWidth_ = width;
    Append(std::make_unique<TLineStyle>(style, width, layer));
}

void TDrawing::SetJustify(int hJust, int vJust, int layer) {
    hJust_ = hJust;
    vJust_ = vJust;
    Append(std::make_unique<TTextJustify>(hJust, vJust, layer));
}

}  // namespace brenvale
