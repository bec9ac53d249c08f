#pragma once

// The drawing objects: the common record, the geometric objects (line, polyline, line list,
// arrow) and the state objects (colour, line style, text justification) that change the pen and
// justification for the objects after them in a drawing. Text and the chart axes are in
// text.h and axes.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/plane_geometry.h"
#include "geometry/vert_list.h"
#include "graphics/aci_palette.h"
#include "graphics/canvas.h"
#include "graphics/view_state.h"

namespace brenvale {

class TDrawing;
class TGObject;
class TTextMetrics;

enum ObjectKind {
    okLine = 1,
    okPolyline = 2,
    okText = 8,
    okHorizAxis = 9,
    okVertAxis = 10,
    okColor = 11,
    okLineStyle = 12,
    okTextJustify = 13,
    okArrow = 15,
    okLineList = 33
};

// The name of a kind number 1..57 for info lines; empty outside.
std::string KindName(int kind);

// Sets the kind and layer of a new object; its drawing gives it its identifier.
void InitObject(TGObject& object, int kind, int layer);

// What an object draws with: its drawing (layer visibility), the view's transform and state,
// the canvas, and the text justification the justification objects drawn so far set.
struct TRenderContext {
    const TDrawing& Drawing;
    const TViewState& View;
    TCanvas& Canvas;
    int HJust = 0;
    int VJust = 0;
};

// What an object writes its DXF entity with, and the text justification the justification
// objects written so far set.
struct TDxfContext {
    std::ostream& Out;
    TDxfExportState& State;
    const TDrawing& Drawing;
    int HJust = 0;
    int VJust = 0;
};

// The transform of a copy: each point P becomes Move + Rotate(AngleDeg)(Scale x (P - Base)).
struct TObjectTransform {
    double BaseX = 0;
    double BaseY = 0;
    double ScaleX = 1;
    double ScaleY = 1;
    double AngleDeg = 0;
    double MoveX = 0;
    double MoveY = 0;
};

// The rotation by the angle about the centre.
TObjectTransform RotationAbout(double angleDeg, double centreX, double centreY);
// Where the transform takes the point.
PlanePoint TransformedPoint(const TObjectTransform& t, double x, double y);

// A box in world coordinates.
struct TDrawnBox {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

class TGObject {
  public:
    virtual ~TGObject() = default;

    bool UseLayerColor = false;
    bool UseLayerLinetype = false;
    bool Hidden = false;       // skipped by drawing and by DXF export
    bool AlwaysApply = false;  // written to DXF even when the layer is hidden (state objects)
    int Kind = 0;
    int Layer = 0;
    std::uint32_t ID = 0;
    // The object's own extents.
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;

    // Draws the object: skipped when its layer is hidden, or when it lies outside the visible
    // window and its layer is not 0.
    virtual void Draw(TRenderContext& rc);
    // Writes the DXF entity when the layer is visible or AlwaysApply is set; the state objects
    // change the export state instead.
    virtual void WriteDxfTo(TDxfContext& dc) const;
    bool IsInView(const TViewState& view) const;
    // Widens the drawing's extents (only while the layer is visible there).
    virtual void GrowExtents(TDrawing& drawing) const;
    // The box of all the object draws, its lettering included (the tick labels and titles of
    // the axes, which their extents leave out), with texts measured by the metrics: what a
    // fitted view shows whole. Here: the extents.
    virtual TDrawnBox DrawnBox(const TTextMetrics& metrics) const;
    // True when the point (x, y) lies within the tolerance of the object.
    virtual bool HitTest(double tol, double x, double y) const;
    // Info lines: the kind name with the identifier and the layer, then the object's own.
    virtual std::vector<std::string> Describe() const;
    std::vector<std::string> DescribeHeader() const;
    // The object's outline as a vertex list (empty for objects without one).
    virtual TVertList ToVertexList() const;
    // A transformed copy with the same layer and identifier; the state objects copy
    // themselves unchanged, an object without geometry gives an empty object.
    virtual std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const;

    // Object snaps near the point (x, y): nothing unless the object offers the point.
    virtual std::optional<PlanePoint> SnapEndpoint(double tol, double x, double y) const;
    virtual std::optional<PlanePoint> SnapMidpoint(double tol, double x, double y) const;
    // True when the point lies inside the object's closed outline.
    virtual bool ContainsPoint(double x, double y) const;
    virtual std::optional<PlanePoint> SnapNearest(double tol, double x, double y) const;
    virtual std::optional<PlanePoint> SnapTangent(double tol, double x, double y, double fromX,
                                                  double fromY) const;
    virtual std::optional<PlanePoint> SnapPerpendicular(double tol, double x, double y,
                                                        double fromX, double fromY) const;
    virtual std::optional<PlanePoint> SnapIntersection(double tol, double x, double y,
                                                       const PlaneSegment& other) const;

    // The operations below make new objects, numbered like any new object and with their own
    // extents, and append them nowhere: the caller decides. Nothing (null) means no object.

    // Every point P becomes move + rotate(angleDeg)(scale * (P - base)); layer 0 keeps the
    // object's layer. Here: an empty object.
    virtual std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer,
                                                      const PlanePoint& base, double scaleX,
                                                      double scaleY, double angleDeg,
                                                      const PlanePoint& move) const;
    // Crosses at the vertices, in green on the canvas.
    virtual void MarkVertices(TCanvas& canvas, const TViewState& view) const;
    // The part of the object inside the rectangle.
    virtual std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin,
                                                 double xMax, double yMax) const;
    // The same fields under a new identifier.
    virtual std::unique_ptr<TGObject> Clone(TDrawing& owner) const;
    // Axis 1 negates every Y, another axis every X. Here: an empty object.
    virtual std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const;

  protected:
    virtual void Render(TRenderContext& rc);
    virtual void WriteDxfEntity(TDxfContext& dc) const;
};

// An object with a reference point.
class TGObjectR : public TGObject {
  public:
    double X1 = 0;
    double Y1 = 0;
    void GrowExtents(TDrawing& drawing) const override;
};

class TLine : public TGObjectR {
  public:
    TLine(int layer, bool useLayerColor, double x1, double y1, double x2, double y2,
          bool useLayerLinetype);
    double X2 = 0;
    double Y2 = 0;
    void GrowExtents(TDrawing& drawing) const override;
    bool HitTest(double tol, double x, double y) const override;
    std::vector<std::string> Describe() const override;
    TVertList ToVertexList() const override;
    std::optional<PlanePoint> SnapEndpoint(double tol, double x, double y) const override;
    std::optional<PlanePoint> SnapMidpoint(double tol, double x, double y) const override;
    std::optional<PlanePoint> SnapNearest(double tol, double x, double y) const override;
    std::optional<PlanePoint> SnapPerpendicular(double tol, double x, double y, double fromX,
                                                double fromY) const override;
    std::optional<PlanePoint> SnapIntersection(double tol, double x, double y,
                                               const PlaneSegment& other) const override;
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    void MarkVertices(TCanvas& canvas, const TViewState& view) const override;
    // A plain line, also for the axes, which answer for their axis line.
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    // For the axes, which set their own fields.
    TLine() = default;
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;
};

class TPolyLine : public TGObject {
  public:
    TPolyLine(int layer, bool useLayerColor, bool useLayerLinetype, TVertList vertices);
    TVertList Vertices;
    // The pen style on paper (while printing), where every curve is black; below 0 the style
    // on the screen. It is no part of the DXF entity.
    int PaperStyle = -1;
    void GrowExtents(TDrawing& drawing) const override;
    bool HitTest(double tol, double x, double y) const override;
    std::vector<std::string> Describe() const override;
    TVertList ToVertexList() const override;
    std::optional<PlanePoint> SnapEndpoint(double tol, double x, double y) const override;
    std::optional<PlanePoint> SnapMidpoint(double tol, double x, double y) const override;
    std::optional<PlanePoint> SnapNearest(double tol, double x, double y) const override;
    bool ContainsPoint(double x, double y) const override;
    std::optional<PlanePoint> SnapTangent(double tol, double x, double y, double fromX,
                                          double fromY) const override;
    std::optional<PlanePoint> SnapPerpendicular(double tol, double x, double y, double fromX,
                                                double fromY) const override;
    std::optional<PlanePoint> SnapIntersection(double tol, double x, double y,
                                               const PlaneSegment& other) const override;
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    // The inside parts as a line list, arcs first turned into chords.
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    void MarkVertices(TCanvas& canvas, const TViewState& view) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;
};

// Vertices taken in pairs, each pair one separate segment.
class TLineList : public TPolyLine {
  public:
    TLineList(int layer, bool useLayerColor, bool useLayerLinetype, TVertList vertices);
    bool HitTest(double tol, double x, double y) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
};

// A filled triangle whose tip is the reference point.
class TArrow : public TGObjectR {
  public:
    TArrow(int layer, bool useLayerColor, double tipX, double tipY, double arrowSize,
           double arrowAngle, bool useLayerLinetype);
    double ArrowSize = 0;
    double ArrowAngle = 0;
    bool HitTest(double tol, double x, double y) const override;
    std::vector<std::string> Describe() const override;
    TVertList ToVertexList() const override;
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    // A copy when the tip lies inside.
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;
};

class TColorObj : public TGObject {
  public:
    TColorObj(TColor color, int layer);
    TColor Color = 0;
    void Draw(TRenderContext& rc) override;
    void WriteDxfTo(TDxfContext& dc) const override;
    // Plain copies: a state object has no geometry to transform, clip or mirror.
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;
};

class TLineStyle : public TGObject {
  public:
    TLineStyle(int penStyle, int penWidth, int layer);
    int PenStyle = 0;
    int PenWidth = 1;
    void Draw(TRenderContext& rc) override;
    void WriteDxfTo(TDxfContext& dc) const override;
    // Plain copies: a state object has no geometry to transform, clip or mirror.
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;
};

class TTextJustify : public TGObject {
  public:
    TTextJustify(int hJust, int vJust, int layer);
    int HJust = 0;
    int VJust = 0;
    void Draw(TRenderContext& rc) override;
    void WriteDxfTo(TDxfContext& dc) const override;
    // Plain copies: a state object has no geometry to transform, clip or mirror.
    std::unique_ptr<TGObject> CopyTransformed(TDrawing& owner, int newLayer, const PlanePoint& base,
                                              double scaleX, double scaleY, double angleDeg,
                                              const PlanePoint& move) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> Mirror(TDrawing& owner, int axis) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;
};

}  // namespace brenvale
