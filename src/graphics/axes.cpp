// The chart axes: ticks, labels and titles on the screen and in DXF.

#include "graphics/axes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_format.h"
#include "graphics/drawing.h"
#include "graphics/dxf_groups.h"
#include "graphics/layers.h"
#include "graphics/render_tools.h"
#include "graphics/text.h"
#include "graphics/turned_object.h"

namespace brenvale {

namespace {

// More ticks than this are not drawn: a tick far smaller than its axis would hang the redraw.
constexpr double MaxTicks = 100000;

// Text style named in group 7 of the axes' DXF texts; Render keeps whatever font name the canvas
// already has.
const char* const AxisFont = "Arial";

// Scale is world units per pixel, so a height of 2.5 at scale 0.1 gives 25 pixels. The floor of 1
// keeps lettering from getting a zero height when zoomed far out: 0.2 at scale 1 rounds to 0 and
// becomes 1.
int FontPixels(double height, double scale) {
    return std::max(1, static_cast<int>(std::nearbyint(height / scale)));
}

// Number of decimals of a label step written with four decimals at most.
int StepDecimals(double step) {
    // Counts the characters behind the point: "0.25" has size 4 and its point at 1, so 4 - 1 - 1 =
    // 2. A text without a point gives 0.
    const std::string text = FormatNumberTrimmed(15, 4, step);
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// A label that reads as zero is written without its sign: "0", never "-0".
std::string WithoutNegativeZero(std::string text) {
    // Only zeros and points may follow the sign: "-0.00" loses it, "-0.05" keeps it because the
    // search stops at the 5.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// Fixed notation with the decimals; when the integer part has more than 5 digits, scientific
// notation with the digits the value needs (5E+06, 1.5E+07), so no two labels read alike.
std::string FixedLabel(double value, int decimals) {
    value += 0.0;  // no "-0"
    char buffer[64];
    // Without a precision to_chars writes the shortest digits that read back as the same value, so
    // 15000000 becomes 1.5e+07. The buffer is not null-terminated, so the text must be cut at
    // result.ptr.
    const auto result =
        std::fabs(value) >= 100000
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                            decimals);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    // Still needed after the addition above: -0.001 with two decimals is not a zero, yet it prints
    // as "-0.00".
    return WithoutNegativeZero(text);
}

// Writes a text at a world position, its top-left corner placed by the caller.
void TextAt(TRenderContext& rc, double x, double y, std::string_view text) {
    rc.Canvas.TextOut(WorldToScreenX(rc.View, x), WorldToScreenY(rc.View, y), text);
}

// The font colour of axis lettering.
TColor LabelColor(const TGObject& axis, const TRenderContext& rc) {
    // Printing forces black. On the screen 0xFFFF00 is cyan, as red is the low byte; without the
    // layer colour the canvas font's present colour stays, so this must be asked before that
    // colour is changed.
    if (rc.View.Printing) {
        return 0;
    }
    return axis.UseLayerColor ? 0xFFFF00 : rc.Canvas.Font.Color;
}

// The axis line with the canvas's own pen, clipped unless it lies well inside the view.
void AxisLine(TRenderContext& rc, const TLine& line) {
    // The ends may come in either order, hence the min and max. A line on layer 0 goes direct
    // wherever it lies.
    const bool direct =
        InsideFarBox(rc.View, std::min(line.X1, line.X2), std::min(line.Y1, line.Y2),
                     std::max(line.X1, line.X2), std::max(line.Y1, line.Y2)) ||
        line.Layer == 0;
    DrawWorldSegment(rc, line.X1, line.Y1, line.X2, line.Y2, direct, nullptr);
}

// Lettering groups shared by the axes' DXF texts up to the height.
void WriteAxisTextHead(TDxfContext& dc, int layer, double x, double y, double height) {
    WriteGroup(dc.Out, 0, "TEXT");
    WriteGroup(dc.Out, 8, std::to_string(layer));
    WriteIntGroup(dc.Out, 62, dc.State.DxfColorIndex);
    WriteRealGroup(dc.Out, 10, x);
    WriteRealGroup(dc.Out, 20, y);
    WriteRealGroup(dc.Out, 40, height);
}

// Completes the entity that WriteAxisTextHead began, so the two must be called in turn with
// nothing written between. Callers pass the same point to both: DXF places a justified text by its
// second point (11, 21), not by the first.
void WriteAxisTextTail(TDxfContext& dc, const std::string& text, double angle, int hJust, int vJust,
                       double x, double y) {
    WriteGroup(dc.Out, 1, text);
    WriteRealGroup(dc.Out, 50, angle);
    WriteRealGroup(dc.Out, 41, 0.75);
    WriteGroup(dc.Out, 7, AxisFont);
    WriteIntGroup(dc.Out, 72, hJust);
    WriteIntGroup(dc.Out, 73, vJust);
    WriteRealGroup(dc.Out, 11, x);
    WriteRealGroup(dc.Out, 21, y);
}

// A tick carries its own linetype and colour from the export state, unlike the axis line, which
// leaves both to its layer.
void WriteTick(TDxfContext& dc, int layer, double x1, double y1, double x2, double y2) {
    WriteGroup(dc.Out, 0, "LINE");
    WriteGroup(dc.Out, 8, std::to_string(layer));
    WriteGroup(dc.Out, 6, AxisLinetypeName(dc.State.DxfLineType));
    WriteIntGroup(dc.Out, 62, dc.State.DxfColorIndex);
    WriteRealGroup(dc.Out, 10, x1);
    WriteRealGroup(dc.Out, 20, y1);
    WriteRealGroup(dc.Out, 11, x2);
    WriteRealGroup(dc.Out, 21, y2);
}

// Writes neither group 6 nor 62, so a reader takes linetype and colour from the layer, whose name
// is chosen with the current line type.
void WriteAxisLine(TDxfContext& dc, const TLine& line) {
    WriteGroup(dc.Out, 0, "LINE");
    WriteGroup(dc.Out, 8, DxfLayerName(line.Layer, dc.State.DxfLineType));
    WriteRealGroup(dc.Out, 10, line.X1);
    WriteRealGroup(dc.Out, 20, line.Y1);
    WriteRealGroup(dc.Out, 11, line.X2);
    WriteRealGroup(dc.Out, 21, line.Y2);
}

// Ticks 0..n of an axis of the length, none when the tick cannot step along it.
long TickCount(double length, double tick, bool rounded) {
    // Written as a negation so that a NaN tick is refused too. The result -1 makes the callers'
    // loops up to and including n run zero times.
    if (!(tick > 0)) {
        return -1;
    }
    // The 0.0001 makes up for division error: 0.3 / 0.1 comes out just under 3 and would be cut to
    // 2. Rounding can place the last tick up to about half a step past the end: length 107 with
    // tick 10 gives 11 when rounded, 10 when cut.
    const double n =
        rounded ? std::nearbyint(length / tick + 0.0001) : std::trunc(length / tick + 0.0001);
    // Compared while still a double, so a huge quotient is never cast. Too many ticks means none
    // at all, not the first MaxTicks.
    return n > MaxTicks ? -1 : static_cast<long>(n);
}

// The box only grows, so repeated or overlapping calls do no harm; each minimum must be passed
// before its maximum.
void Widen(TDrawnBox& box, double minX, double minY, double maxX, double maxY) {
    box.MinX = std::min(box.MinX, minX);
    box.MinY = std::min(box.MinY, minY);
    box.MaxX = std::max(box.MaxX, maxX);
    box.MaxY = std::max(box.MaxY, maxY);
}

// True for an empty text as well as for one made of spaces alone.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

// ---- THorizAxis

THorizAxis::THorizAxis(const std::string& title, int layer, double x1, double y, double x2,
                       double tick, double tickLength, double labelHeight, double titleHeight,
                       int labelStyle, double labelFactor, double labelOffset)
    : Tick(tick),
      LabelOffset(labelOffset),
      Title(title),
      TickLength(tickLength),
      LabelHeight(labelHeight),
      TitleHeight(titleHeight),
      LabelStyle(labelStyle),
      LabelFactor(labelFactor) {
    X1 = x1;
    Y1 = y;
    X2 = x2;
    Y2 = y;
    InitObject(*this, okHorizAxis, layer);
    // A nominal box: text widths are unknown without a font, so it allows six label heights below
    // the line and nothing sideways. DrawnBox starts from it and widens it by measured text.
    MinX = X1;
    MaxX = X2;
    MinY = Y1 - 6 * LabelHeight;
    MaxY = Y1 + TickLength;
}

// In style 1 the decimals come from the label step, not from the value, so the labels of one axis
// agree: tick 50 with factor 0.01 steps by 0.5, and x = 100 reads "1.0" when the offset is 0. Any
// other style gives a station label.
std::string THorizAxis::LabelText(double x) const {
    const double value = x * LabelFactor + LabelOffset;
    if (LabelStyle == 1) {
        return FixedLabel(value, StepDecimals(LabelFactor * Tick));
    }
    return FormatStationLabel(value);
}

// Render draws with Y1 alone and upright lettering, so turning the end points would not turn the
// axis. A rotation therefore wraps a full copy, which keeps ticks, labels and title; other
// transforms are left to TLine.
std::unique_ptr<TGObject> THorizAxis::TurnedCopy(const TObjectTransform& t) const {
    if (!IsRotation(t)) {
        return TLine::TurnedCopy(t);
    }
    return std::make_unique<TTurnedObject>(std::make_unique<THorizAxis>(*this), t.AngleDeg, t.BaseX,
                                           t.BaseY);
}

void THorizAxis::Render(TRenderContext& rc) {
    TCanvas& canvas = rc.Canvas;
    const double scale = rc.View.Scale;
    // The canvas is shared with other objects, so its font is put back at the end. A new early
    // return would have to restore it as well.
    const TCanvasFont savedFont = canvas.Font;
    AxisLine(rc, *this);
    canvas.Font.Color = LabelColor(*this, rc);
    canvas.Font.AngleTenths = 0;
    canvas.Font.PixelHeight = FontPixels(LabelHeight, scale);
    const long n = TickCount(X2 - X1, Tick, true);
    for (long i = 0; i <= n; ++i) {
        const double x = X1 + i * Tick;
        const std::string label = LabelText(x);
        // TextWidth is in pixels of the current font, so the pixel height must be set first; times
        // scale it becomes a world length.
        const double w = canvas.TextWidth(label) * scale;
        if (!OverlapsVisible(rc.View, x - w, Y1 - TickLength - 1.5 * LabelHeight, x + w,
                             Y1 + TickLength)) {
            // Skips the tick together with its label, but goes on, as later ticks may still be in
            // view.
            continue;
        }
        DrawWorldSegment(rc, x, Y1 + TickLength, x, Y1 - TickLength, true, nullptr);
        TextAt(rc, x - w / 2, Y1 - TickLength - 0.5 * LabelHeight, label);
    }
    // Must come before the title is measured, or its width would be that of the label font and the
    // centring would be off.
    canvas.Font.PixelHeight = FontPixels(TitleHeight, scale);
    const double w = canvas.TextWidth(Title) * scale;
    const double x = (X1 + X2) / 2;
    const double top = Y1 - TickLength - 4 * LabelHeight;
    if (OverlapsVisible(rc.View, x - w, top - TitleHeight, x + w, top + TitleHeight)) {
        TextAt(rc, x - w / 2, top, Title);
    }
    canvas.Font = savedFont;
}

// The first and the last label are the outermost; the cells are CellHeightFactor high.
TDrawnBox THorizAxis::DrawnBox(const TTextMetrics& metrics) const {
    TDrawnBox box{MinX, MinY, MaxX, MaxY};
    const long n = TickCount(X2 - X1, Tick, true);
    const double labelTop = Y1 - TickLength - 0.5 * LabelHeight;
    // When n is 0 the same label is measured twice, which changes nothing; an n of -1 is skipped.
    // The positions repeat those of Render and must change with them.
    for (const long i : {0L, n}) {
        if (i < 0) {
            continue;
        }
        const double x = X1 + i * Tick;
        const double w = MeasuredTextLength(metrics, LabelText(x), LabelHeight);
        Widen(box, x - w / 2, labelTop - CellHeightFactor * LabelHeight, x + w / 2,
              Y1 + TickLength);
    }
    if (!Blank(Title)) {
        const double w = MeasuredTextLength(metrics, Title, TitleHeight);
        const double x = (X1 + X2) / 2;
        const double top = Y1 - TickLength - 4 * LabelHeight;
        Widen(box, x - w / 2, top - CellHeightFactor * TitleHeight, x + w / 2, top);
    }
    return box;
}

void THorizAxis::WriteDxfEntity(TDxfContext& dc) const {
    WriteAxisLine(dc, *this);
    // TickCount serves only as a guard here, against a zero or negative tick and too many ticks;
    // the count is the quotient cut off. With length 107 and tick 10 the last DXF tick is at 100,
    // while Render rounds and reaches 110.
    const long n =
        TickCount(X2 - X1, Tick, false) < 0 ? -1 : static_cast<long>(std::trunc((X2 - X1) / Tick));
    for (long i = 0; i <= n; ++i) {
        const double x = X1 + i * Tick;
        WriteTick(dc, Layer, x, Y1 + TickLength, x, Y1 - TickLength);
        const double y = Y1 - TickLength - 2 * LabelHeight;
        WriteAxisTextHead(dc, Layer, x, y, LabelHeight);
        // Justification 1, 1 makes (x, y) the bottom centre of the label, so no width has to be
        // measured.
        WriteAxisTextTail(dc, LabelText(x), 0, 1, 1, x, y);
    }
    const double x = (X1 + X2) / 2;
    // Also a bottom centre. With tick length 2, label height 3 and title height 4 it lies 15.5
    // below the axis; the title's top is then at 11.5, clear of the labels, which end at 8.
    const double y = Y1 - 1.5 * TickLength - 1.5 * LabelHeight - 2 * TitleHeight;
    WriteAxisTextHead(dc, Layer, x, y, TitleHeight);
    WriteAxisTextTail(dc, Title, 0, 1, 1, x, y);
}

// ---- TVertAxis

TVertAxis::TVertAxis(const std::string& title, int side, double x, double y1, double y2,
                     double tick, double tickLength, double labelHeight, double titleHeight,
                     double yScale, int labelStyle, int layer, double labelFactor,
                     double labelOffset)
    : Tick(yScale * tick),
      YScale(yScale),
      LabelFactor(labelFactor),
      LabelOffset(labelOffset),
      Title(title),
      TickLength(tickLength),
      LabelHeight(labelHeight),
      TitleHeight(titleHeight),
      Side(side),
      LabelStyle(labelStyle) {
    X1 = x;
    X2 = x;
    // Y1, Y2 and Tick are all kept in scaled drawing units: yScale 10 turns 100..105 with tick 1
    // into 1000..1050 with tick 10. LabelText divides by YScale, which therefore must not be zero.
    Y1 = yScale * y1;
    Y2 = yScale * y2;
    InitObject(*this, okVertAxis, layer);
    MinX = X1 - 6 * LabelHeight;
    MaxX = X1 + TickLength + 6 * LabelHeight;
    MinY = Y1;
    MaxY = Y2;
}

// The scale is undone before factor and offset apply: at YScale 10, factor 1 and offset 0, a tick
// at 1010 reads 101.
std::string TVertAxis::LabelText(double y) const {
    return WithoutNegativeZero(
        FormatNumberTrimmed(10, 3, (y / YScale) * LabelFactor + LabelOffset));
}

// As for the horizontal axis, Render takes its X from X1 alone, so a rotation has to wrap the
// whole axis.
std::unique_ptr<TGObject> TVertAxis::TurnedCopy(const TObjectTransform& t) const {
    if (!IsRotation(t)) {
        return TLine::TurnedCopy(t);
    }
    return std::make_unique<TTurnedObject>(std::make_unique<TVertAxis>(*this), t.AngleDeg, t.BaseX,
                                           t.BaseY);
}

void TVertAxis::Render(TRenderContext& rc) {
    TCanvas& canvas = rc.Canvas;
    const double scale = rc.View.Scale;
    // A negative Side is a left axis; zero counts as right.
    const bool left = Side < 0;
    const TCanvasFont savedFont = canvas.Font;
    AxisLine(rc, *this);
    canvas.Font.Color = LabelColor(*this, rc);
    canvas.Font.AngleTenths = 0;
    canvas.Font.PixelHeight = FontPixels(LabelHeight, scale);
    double widest = -999;
    const long n = TickCount(Y2 - Y1, Tick, false);
    for (long i = 0; i <= n; ++i) {
        const double y = Y1 + i * Tick;
        const std::string label = LabelText(y);
        const double w = canvas.TextWidth(label) * scale;
        // Taken before the visibility test, so the title keeps its distance from the axis when
        // labels scroll out of view.
        widest = std::max(widest, w);
        const double s = std::max(w + LabelHeight / 2, TickLength);
        if (!OverlapsVisible(rc.View, X1 - s, y - LabelHeight, X1 + s, y + LabelHeight)) {
            continue;
        }
        // Style 1 centres the tick on the axis and puts the label outside. Otherwise a tick of the
        // same total length runs inwards only, to the right on a left axis, and the label goes to
        // that side too.
        if (LabelStyle == 1) {
            DrawWorldSegment(rc, X1 - TickLength, y, X1 + TickLength, y, true, nullptr);
        } else {
            DrawWorldSegment(rc, X1, y, X1 + (left ? 2 : -2) * TickLength, y, true, nullptr);
        }
        // TextOut places the top-left corner, so half a label height up centres the label on its
        // tick.
        const double top = y + LabelHeight / 2;
        if (LabelStyle == 1) {
            TextAt(rc,
                   left ? X1 - TickLength - LabelHeight / 2 - w : X1 + TickLength + LabelHeight / 2,
                   top, label);
        } else {
            // Half a label height inside the axis, on the side of the ticks.
            TextAt(rc, left ? X1 + LabelHeight / 2 : X1 - LabelHeight / 2 - w, top, label);
        }
    }
    if (!Title.empty() && Title.find_first_not_of(' ') != std::string::npos) {
        canvas.Font.PixelHeight = FontPixels(TitleHeight, scale);
        const double w = canvas.TextWidth(Title) * scale;
        // Distance that clears the lettering. For a left axis in style 1 with widest label 12,
        // tick length 2 and title height 4, o is 14, x is X1 - 16 and the title is drawn from X1 -
        // 20.
        const double o = LabelStyle == 1 ? widest + TickLength : std::max(widest, TickLength);
        const double x = left ? X1 - o - TitleHeight / 2 : X1 + o + TitleHeight / 2;
        // Reading upwards: the glyphs lie to the right of the turned text's top-left corner.
        canvas.Font.AngleTenths = 900;
        // The turned text starts at its lower end and runs up, so starting half its width below
        // the middle centres it on the axis.
        TextAt(rc, left ? x - TitleHeight : x, (Y1 + Y2) / 2 - w / 2, Title);
    }
    // Restores height, colour and the upright angle; otherwise the next text drawn could come out
    // turned.
    canvas.Font = savedFont;
}

TDrawnBox TVertAxis::DrawnBox(const TTextMetrics& metrics) const {
    TDrawnBox box{MinX, MinY, MaxX, MaxY};
    const bool left = Side < 0;
    const long n = TickCount(Y2 - Y1, Tick, false);
    double widest = 0;
    // Every label is measured, not just the two ends, because the widest may be anywhere and the
    // title's place depends on it.
    for (long i = 0; i <= n; ++i) {
        const double y = Y1 + i * Tick;
        const double w = MeasuredTextLength(metrics, LabelText(y), LabelHeight);
        widest = std::max(widest, w);
        const double top = y + LabelHeight / 2;
        const double bottom = top - CellHeightFactor * LabelHeight;
        // The same two layouts as in Render: style 1 reaches outwards past tick, gap and label,
        // the other only inwards.
        if (LabelStyle == 1) {
            const double reach = TickLength + LabelHeight / 2 + w;
            Widen(box, left ? X1 - reach : X1 - TickLength, bottom,
                  left ? X1 + TickLength : X1 + reach, top);
        } else {
            const double inside = LabelHeight / 2 + w;
            Widen(box, left ? X1 : X1 - inside, bottom, left ? X1 + inside : X1, top);
        }
    }
    if (!Blank(Title)) {
        const double w = MeasuredTextLength(metrics, Title, TitleHeight);
        const double o = LabelStyle == 1 ? widest + TickLength : std::max(widest, TickLength);
        const double x = left ? X1 - o - TitleHeight / 2 : X1 + o + TitleHeight / 2;
        const double glyphs = left ? x - TitleHeight : x;
        const double middle = (Y1 + Y2) / 2;
        // The title is turned by 90 degrees, so its cell height counts along X and its text length
        // along Y.
        Widen(box, glyphs, middle - w / 2, glyphs + CellHeightFactor * TitleHeight, middle + w / 2);
    }
    return box;
}

void TVertAxis::WriteDxfEntity(TDxfContext& dc) const {
    WriteAxisLine(dc, *this);
    const bool left = Side < 0;
    // The same guard as on the horizontal axis: the division is reached only when the tick is
    // positive and the count within MaxTicks.
    const long n =
        TickCount(Y2 - Y1, Tick, false) < 0 ? -1 : static_cast<long>(std::trunc((Y2 - Y1) / Tick));
    double widest = 0;
    for (long i = 0; i <= n; ++i) {
        const double y = Y1 + i * Tick;
        // LabelStyle plays no part in the DXF output: ticks cross the axis and labels stand
        // outside it in either style.
        WriteTick(dc, Layer, X1 + TickLength, y, X1 - TickLength, y);
        const std::string label = LabelText(y);
        // There is no canvas here, so the drawing's own metrics give the width, which right-aligns
        // the labels of a left axis and sets the title's distance.
        const double w = MeasuredTextLength(dc.Drawing.Metrics(), label, LabelHeight);
        widest = std::max(widest, w);
        const double x =
            left ? X1 - TickLength - LabelHeight / 2 - w : X1 + TickLength + LabelHeight / 2;
        WriteAxisTextHead(dc, Layer, x, y, LabelHeight);
        // Justification 0, 2 means left and middle, so y is the tick itself, without the half
        // label height that Render adds.
        WriteAxisTextTail(dc, label, 0, 0, 2, x, y);
    }
    // Group 73 centres the title across x, hence a full title height here. With the widest label
    // 12, tick length 2 and title height 4, a left title is centred at X1 - 18 and covers X1 - 20
    // to X1 - 16.
    const double x =
        left ? X1 - (TickLength + widest) - TitleHeight : X1 + (TickLength + widest) + TitleHeight;
    const double y = (Y1 + Y2) / 2;
    WriteAxisTextHead(dc, Layer, x, y, TitleHeight);
    WriteAxisTextTail(dc, Title, 90, 0, 2, x, y);
}

}  // namespace brenvale
