#pragma once

// An object drawn turned by an angle about a world point: what a rotated copy of a drawing
// holds for the chart axes, which draw their ticks, labels and titles along the axes of the
// world and so cannot turn their own geometry. The object draws itself as always, onto a canvas
// that turns every pixel about the centre.

#include <memory>
#include <vector>

#include "graphics/objects.h"

namespace brenvale {

// True when the transform only turns about its base point.
bool IsRotation(const TObjectTransform& t);

class TTurnedObject : public TGObject {
  public:
    TTurnedObject(std::unique_ptr<TGObject> original, double angleDeg, double centreX,
                  double centreY);
    // A rotation turns it further; any other transform leaves it as it is.
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;
    void GrowExtents(TDrawing& drawing) const override;

  protected:
    void Render(TRenderContext& rc) override;

  private:
    std::shared_ptr<const TGObject> original_;
    double angleDeg_;
    double centreX_;
    double centreY_;
};

// A canvas that turns everything drawn on it by an angle (degrees, counter-clockwise as seen)
// about a pixel, then draws it on another canvas with this canvas's pen, brush and font.
class TTurningCanvas : public TCanvas {
  public:
    TTurningCanvas(TCanvas& target, double angleDeg, int centreX, int centreY);

    void Line(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

    TPixelPoint Turned(int x, int y) const;

  private:
    TCanvas& Synced();
    std::vector<TPixelPoint> Turned(const std::vector<TPixelPoint>& points) const;

    TCanvas& target_;
    double angleDeg_;
    double cos_;
    double sin_;
    int centreX_;
    int centreY_;
};

}  // namespace brenvale
