#pragma once

// A single line of text placed by an insertion point, a justification, a height and an angle.

#include <string>
#include <string_view>

#include "graphics/objects.h"

namespace brenvale {

// Height of the text cell (the font's full line) relative to the text height.
inline constexpr double CellHeightFactor = 26.0 / 21.0;

enum HorizontalJustification { hjLeft = 0, hjCenter = 1, hjRight = 2 };
enum VerticalJustification { vjBase = 0, vjBottom = 1, vjMiddle = 2, vjTop = 3 };

class TText : public TGObjectR {
  public:
    // A height below 0.001 becomes 0.2, a negative angle gets 360 added; the justification is
    // the given one (the drawing's current); the length is measured with the metrics at 12 points.
    TText(const TTextMetrics& metrics, double x, double y, const std::string& text, double height,
          double angle, int layer, bool useLayerColor, int hJust, int vJust);

    std::string TextValue;
    double TextHeight = 0;
    double TextLength = 0;
    double WidthFactor = 0;
    double TextAngle = 0;
    // Top-left corner of the drawn text, computed when it is drawn.
    double OriginX = 0;
    double OriginY = 0;
    int HJust = 0;
    int VJust = 0;

    void GrowExtents(TDrawing& drawing) const override;
    bool HitTest(double tol, double x, double y) const override;
    std::vector<std::string> Describe() const override;
    // The insertion point moves like a line end; the height scales by the X factor and the
    // rotation adds to the angle.
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    // The insertion point.
    void MarkVertices(TCanvas& canvas, const TViewState& view) const override;
    // A copy when the insertion point lies inside.
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    // The insertion point mirrored; height, angle and text kept.
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    // The insertion point moved like a line end, the height and length scaled by the X scale
    // factor and the rotation added to the angle.
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;

  private:
    void ComputeExtents();
};

// The length of a text in drawing units at a height, measured as a text object measures its
// own: the width of the text in a 12-point font relative to that font's height.
double MeasuredTextLength(const TTextMetrics& metrics, std::string_view text, double height);

// The text as displayed: the %% codes (degree, plus-minus, diameter, digits, Roman numerals,
// underline and overline switches) and the first of the fractions 1/4, 1/2, 3/4 found.
struct DecodedText {
    std::string Text;
    bool Underline = false;
    bool Overline = false;
};
DecodedText DecodeSpecial(std::string_view text);

// The text as written to DXF: the first degree sign, then the first "^", become "%%127", the
// first plus-minus sign "%%128".
std::string EncodeDxfText(std::string_view text);

}  // namespace brenvale
