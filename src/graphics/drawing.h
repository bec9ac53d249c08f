#pragma once

// A drawing: the ordered list of drawing objects that a view shows, prints and exports. Its
// order matters: the state objects change the colour, pen and justification for the objects
// after them. It keeps the extents of its objects, the visibility of its 256 layers, the last
// colour, pen and justification given to it and the identifiers of its objects, so that drawings
// share nothing and can be built on any thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vert_list.h"
#include "graphics/aci_palette.h"
#include "graphics/objects.h"
#include "graphics/text_metrics.h"

namespace brenvale {

class TText;
class THorizAxis;
class TVertAxis;

// The layer of the texts created with the layer-colour flag.
inline constexpr int TextLayer = 61;

class TDrawing {
  public:
    // The metrics measure texts as they are created; the built-in ones by default, so that a
    // drawing and its DXF are the same on every machine.
    explicit TDrawing(const TTextMetrics& metrics = BuiltinTextMetrics());

    // Extents: 1e10 minima and -1e10 maxima while nothing widened them.
    double MinX = 1e10;
    double MinY = 1e10;
    double MaxX = -1e10;
    double MaxY = -1e10;
    void ResetExtents();
    // Widens the extents to include the box.
    void Widen(double minX, double minY, double maxX, double maxY);

    // Visible at the start: layers 0, 1, 60 and 61.
    bool IsLayerVisible(int layer) const;
    void SetLayerVisible(int layer, bool visible);
    void CopyLayerVisibility(const TDrawing& other);

    const std::vector<std::unique_ptr<TGObject>>& Objects() const { return objects_; }
    int Count() const { return static_cast<int>(objects_.size()); }
    bool Empty() const { return objects_.empty(); }
    const TTextMetrics& Metrics() const { return *metrics_; }

    // The current pen, colour and justification: the last given.
    int CurrentPenStyle() const { return penStyle_; }
    int CurrentPenWidth() const { return penWidth_; }
    TColor CurrentColor() const { return color_; }
    int CurrentHJust() const { return hJust_; }
    int CurrentVJust() const { return vJust_; }

    // While numbering is on (from the start), the objects the drawing creates and the copies made
    // for it take the identifiers 1, 2, ... in the order they are made; while it is off they take
    // 0. NewObjectID gives the next identifier (0 while off); LastObjectID the last one given.
    bool AutoNumber = true;
    std::uint32_t NewObjectID();
    std::uint32_t LastObjectID() const { return lastObjectID_; }

    // Building operations: each creates the object and appends it.
    TLine& AddLine(int layer, bool useLayerColor, double x1, double y1, double x2, double y2,
                   bool useLayerLinetype);
    TPolyLine& AddPolyline(TVertList vertices, int layer, bool useLayerColor,
                           bool useLayerLinetype);
    TLineList& AddLineList(TVertList vertices, int layer, bool useLayerColor,
                           bool useLayerLinetype);
    TArrow& AddArrow(int layer, bool useLayerColor, double tipX, double tipY, double size,
                     double angle, bool useLayerLinetype);
    // Lines P->K and K->E and an arrow at P pointing from K to P.
    void AddLeader(int layer, bool useLayerColor, double px, double py, double kx, double ky,
                   double ex, double ey, double arrowSize, bool useLayerLinetype);
    // With useLayerColor the text goes on the text layer (61) instead of the given layer.
    TText& AddText(const std::string& text, int layer, double x, double y, double height,
                   double angle, bool useLayerColor);
    // The text between a justification for the code (0 centre/bottom, 1 left/middle, 2
    // centre/middle, 3 left/bottom, -3 right/bottom, -1 right/middle; another code adds none)
    // and one that restores the justification that was current.
    void AddJustifiedText(const std::string& text, int code, double x, double y, double height,
                          double angle, int layer, bool useLayerColor);
    THorizAxis& AddHorizAxis(const std::string& title, int layer, double x1, double y, double x2,
                             double tick, double tickLength, double labelHeight, double titleHeight,
                             double yScale, int labelStyle, double labelFactor, double labelOffset);
    TVertAxis& AddVertAxis(const std::string& title, int side, double x, double y1, double y2,
                           double tick, double tickLength, double labelHeight, double titleHeight,
                           double yScale, int labelStyle, int layer, double labelFactor,
                           double labelOffset);
    // Appends an object made elsewhere (a transformed copy) under its own identifier, widening the
    // extents by it.
    TGObject& AddObject(std::unique_ptr<TGObject> object);
    void SetColor(TColor color, int layer);
    // Appends a line style only when it differs from the current pen or force is set.
    void SetLineStyle(int style, int width, int layer, bool force);
    void SetJustify(int hJust, int vJust, int layer);

  private:
    // Numbers the object, widens the extents by it and appends it.
    template <typename T>
    T& Append(std::unique_ptr<T> object);

    const TTextMetrics* metrics_;
    std::array<std::uint8_t, 256> layerVisible_{};
    std::vector<std::unique_ptr<TGObject>> objects_;
    int penStyle_ = 0;
    int penWidth_ = 1;
    TColor color_ = 0;
    int hJust_ = 0;
    int vJust_ = 0;
    std::uint32_t lastObjectID_ = 0;
};

}  // namespace brenvale
