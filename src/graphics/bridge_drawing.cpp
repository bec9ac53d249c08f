// The bridge crossing drawing.

#include "graphics/bridge_drawing.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/number_parse.h"
#include "geometry/vert_list.h"

namespace brenvale {

namespace {

// Layer 1 is one of the layers a new drawing shows, so the crossing appears without a change of
// visibility.
constexpr int CrossingLayer = 1;

void AddCrossingLine(TDrawing& drawing, double x1, double y1, double x2, double y2) {
    drawing.AddLine(CrossingLayer, true, x1, y1, x2, y2, true);
}

}  // namespace

double ProposedScale(double span, int pixels, double pixelsPerInch, double unit) {
    // An inch counts as 13/15 of the screen's pixels: 960 pixels at 96 per inch are 960 / 83.2 =
    // 11.54 inches, so a span of 100 gives about 8.67.
    const double scale = span / (pixels / (pixelsPerInch * 13.0 / 15.0)) * unit;
    // Zero pixels give infinity, or NaN when the span is zero too; both become 1, as does the
    // near-zero scale of a flat section, so that a caller can divide by the result.
    return std::fabs(scale) < 1e-10 || !std::isfinite(scale) ? 1 : scale;
}

std::unique_ptr<TDrawing> NewViewDrawing(const TTextMetrics& metrics) {
    auto drawing = std::make_unique<TDrawing>(metrics);
    drawing->SetColor(White, 1);
    // Forced, because solid at width 1 already equals a new drawing's pen and the style object
    // would otherwise not be appended.
    drawing->SetLineStyle(0, 1, 1, true);
    return drawing;
}

DrawingScales ProposedCrossingScales(const BridgeData& data, int viewWidth, int viewHeight,
                                     double pixelsPerInch) {
    DrawingScales scales;
    // Without rows there is no first, last or lowest value to read, so both scales stay 1.
    if (data.SectionCount() == 0) {
        return scales;
    }
    const auto [low, high] =
        std::minmax_element(data.SectionElevation.begin(), data.SectionElevation.end());
    // Taken from the first and last rows, so it is the full width only while the stations run in
    // order.
    scales.Horizontal = ProposedScale(data.SectionStation.back() - data.SectionStation.front(),
                                      viewWidth, pixelsPerInch);
    scales.Vertical = ProposedScale(*high - *low, viewHeight, pixelsPerInch);
    return scales;
}

double ParseDrawingScale(const std::string& text) {
    const std::optional<double> value = TryParseDouble(text);
    if (!value || *value <= 0) {
        RaiseMessage("Input error");
    }
    return *value;
}

void CheckCrossingRows(const BridgeData& data) {
    if (data.SectionCount() < 2 || data.DeckCount() < 2) {
        RaiseMessage("The stream section and the bridge deck need at least 2 rows each");
    }
}

void DrawCrossing(TDrawing& drawing, const BridgeData& data, double ve) {
    // Checked before anything is appended, so a failure leaves the drawing as it was.
    CheckCrossingRows(data);
    drawing.SetLineStyle(0, 2, CrossingLayer, false);

    drawing.SetColor(Red, CrossingLayer);
    for (int i = 0; i + 1 < data.SectionCount(); ++i) {
        AddCrossingLine(drawing, data.SectionStation[i], data.SectionElevation[i] * ve,
                        data.SectionStation[i + 1], data.SectionElevation[i + 1] * ve);
    }

    // This grey also stays current for the low chord drawn further down.
    drawing.SetColor(Grey, CrossingLayer);
    for (int i = 0; i + 1 < data.DeckCount(); ++i) {
        AddCrossingLine(drawing, data.DeckStation[i], data.HighChord[i] * ve,
                        data.DeckStation[i + 1], data.HighChord[i + 1] * ve);
    }

    // The low chord: an end at or below the ground is drawn on the ground, and a segment
    // buried at both ends is not drawn.
    TVertList section;
    for (int i = 0; i < data.SectionCount(); ++i) {
        section.AddPoint(data.SectionStation[i], data.SectionElevation[i]);
    }
    // Works in unscaled elevations, like the low chord it is compared with; ve is applied only
    // when a line is added.
    const auto groundAt = [&](int row) {
        return section.Interpolate(ExtrapolationMode::HoldEnds, data.DeckStation[row]);
    };
    // The tolerance counts a chord just above the ground as buried: with ground 100 and chord
    // 100.00005 the test is 100 >= 99.99995.
    const auto buried = [&](int row) { return groundAt(row) >= data.LowChord[row] - 0.0001; };
    for (int i = 0; i + 1 < data.DeckCount(); ++i) {
        const bool left = buried(i);
        const bool right = buried(i + 1);
        if (left && right) {
            continue;
        }
        // With ground 10 at both ends and a low chord going from 9 to 12, the line runs from 10 to
        // 12.
        const double y1 = left ? groundAt(i) : data.LowChord[i];
        const double y2 = right ? groundAt(i + 1) : data.LowChord[i + 1];
        AddCrossingLine(drawing, data.DeckStation[i], y1 * ve, data.DeckStation[i + 1], y2 * ve);
    }
}

}  // namespace brenvale
