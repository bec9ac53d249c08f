#pragma once

// The chart axes: line objects that draw their own ticks, numeric tick labels and a title.
// The editing operations of a line (snaps, mirror, transformed copy) see only the axis line and
// give plain lines: the ticks and labels read the chart's own coordinates, which a moved or
// mirrored line no longer carries. A copy and a clip that keeps the whole line stay axes.

#include <string>

#include "graphics/objects.h"

namespace brenvale {

// A horizontal axis from (X1, Y1) to (X2, Y1) with ticks every Tick along X.
class THorizAxis : public TLine {
  public:
    THorizAxis(const std::string& title, int layer, double x1, double y, double x2, double tick,
               double tickLength, double labelHeight, double titleHeight, int labelStyle,
               double labelFactor, double labelOffset);
    double Tick = 0;
    double LabelOffset = 0;
    std::string Title;
    double TickLength = 0;  // half length of a tick
    double LabelHeight = 0;
    double TitleHeight = 0;
    int LabelStyle = 1;
    double LabelFactor = 1;

    // The label of the drawing position x as drawn.
    std::string LabelText(double x) const;
    // The line, the ticks (also beyond X2), the labels and the title.
    TDrawnBox DrawnBox(const TTextMetrics& metrics) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    // Turned, the axis keeps its ticks, labels and title; under any other transform it is its
    // axis line.
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;
};

// A vertical axis from (X1, Y1) to (X1, Y2), given in data units and stored multiplied by
// YScale; Side below 0 puts the labels on the left of the data, otherwise on the right.
class TVertAxis : public TLine {
  public:
    TVertAxis(const std::string& title, int side, double x, double y1, double y2, double tick,
              double tickLength, double labelHeight, double titleHeight, double yScale,
              int labelStyle, int layer, double labelFactor, double labelOffset);
    double Tick = 0;
    double YScale = 1;
    double LabelFactor = 1;
    double LabelOffset = 0;
    std::string Title;
    double TickLength = 0;
    double LabelHeight = 0;
    double TitleHeight = 0;
    int Side = -1;
    int LabelStyle = 1;

    // The label of the drawing position y as drawn.
    std::string LabelText(double y) const;
    // The line, the ticks, the labels and the turned title.
    TDrawnBox DrawnBox(const TTextMetrics& metrics) const override;
    std::unique_ptr<TGObject> Clone(TDrawing& owner) const override;
    std::unique_ptr<TGObject> ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                         double yMax) const override;
    std::unique_ptr<TGObject> TurnedCopy(const TObjectTransform& t) const override;

  protected:
    void Render(TRenderContext& rc) override;
    void WriteDxfEntity(TDxfContext& dc) const override;
};

}  // namespace brenvale
