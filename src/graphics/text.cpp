// Text objects: creation, extents, drawing, DXF, and the %% codes of their texts.

#include "graphics/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "common/number_format.h"
#include "common/text_tools.h"
#include "geometry/plane_geometry.h"
#include "graphics/drawing.h"
#include "graphics/dxf_groups.h"
#include "graphics/layers.h"
#include "graphics/render_tools.h"
#include "graphics/text_metrics.h"

namespace brenvale {

namespace {

std::string Num(double x) {
    return FormatNumber(15, 4, x);
}

// The text of a %% code followed by a three-digit number.
std::string NumberCodeText(int n) {
    if (n == 127) {
        return "\u00B0";
    }
    if (n == 128) {
        return "\u00B1";
    }
    if (n == 129) {
        return "\u00D8";
    }
    // The last digit of the code is the digit shown, and both tens give the same: 135 and 145 are
    // each "5".
    if (n >= 130 && n <= 139) {
        return std::string(1, static_cast<char>('0' + n - 130));
    }
    if (n >= 140 && n <= 149) {
        return std::string(1, static_cast<char>('0' + n - 140));
    }
    switch (n % 256) {
        case 150:
            return "CL";
        case 151:
            return "BL";
        case 152:
            return "PL";
        case 181:
            return "I";
        case 182:
            return "II";
        case 183:
            return "III";
        case 184:
            return "IV";
        case 185:
            return "V";
        case 186:
            return "VI";
        case 187:
            return "VII";
        case 188:
            return "VIII";
        case 189:
            return "IX";
        case 190:
            return "X";
        default:
            return "???";
    }
}

// Shorter text fails the size test first, so "12" at the end of a string is no number code. The
// casts are needed because isdigit is undefined for negative char values, which bytes beyond ASCII
// can have.
bool IsThreeDigits(std::string_view s) {
    return s.size() == 3 && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::isdigit(static_cast<unsigned char>(s[1])) &&
           std::isdigit(static_cast<unsigned char>(s[2]));
}

// Replaces the first occurrence only.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

DecodedText DecodeSpecial(std::string_view text) {
    DecodedText result{std::string(text)};
    std::string& s = result.Text;
    // A text of just "%%" is shown as it stands. Otherwise each pass handles the first code left
    // and replaces all its copies at once; each replacement is shorter than its code, so the loop
    // ends.
    if (s != "%%") {
        size_t at;
        while ((at = s.find("%%")) != std::string::npos) {
            // This view points into s and is invalid once s is assigned, so the letter and the
            // code are copied out of it before any replacement.
            const std::string_view rest = std::string_view(s).substr(at + 2);
            if (IsThreeDigits(rest.substr(0, 3))) {
                const std::string code = s.substr(at, 5);
                s = ReplaceAll(s, code, NumberCodeText(std::stoi(code.substr(2))));
                continue;
            }
            // A "%%" at the very end has no letter and counts as an unknown code: "5%%" becomes
            // "5$$".
            const char c =
                rest.empty() ? '\0'
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
            const std::string code = s.substr(at, 3);
            if (c == 'd') {
                s = ReplaceAll(s, code, "\u00B0");
            } else if (c == 'p') {
                s = ReplaceAll(s, code, "\u00B1");
            } else if (c == 'c') {
                s = ReplaceAll(s, code, "\u00D8");
            } else if (c == '%') {
                s = ReplaceAll(s, code, "%");
            } else if (c == 'u') {
                s = ReplaceAll(s, code, "");
                // The flag flips once per pass, not per copy, since the line above removed all
                // copies with the same spelling. "%%uA%%u" therefore ends underlined, and the flag
                // holds for the whole text.
                result.Underline = !result.Underline;
            } else if (c == 'o') {
                s = ReplaceAll(s, code, "");
                result.Overline = !result.Overline;
            } else {
                // An unknown code ends the decoding: every %% left shows as $$.
                s = ReplaceAll(s, "%%", "$$");
                break;
            }
        }
    }
    static constexpr std::string_view Fractions[3][2] = {
        {"1/4", "\u00BC"}, {"1/2", "\u00BD"}, {"3/4", "\u00BE"}};
    // Only the first fraction of the table that occurs is replaced, in all its places: "1/4 to
    // 1/2" keeps its "1/2".
    for (const auto& fraction : Fractions) {
        if (s.find(fraction[0]) != std::string::npos) {
            s = ReplaceAll(s, fraction[0], fraction[1]);
            break;
        }
    }
    return result;
}

// Writes the degree and plus-minus signs as the number codes that NumberCodeText reads back, so
// "45^" becomes "45%%127". Each step changes one occurrence; all other characters pass through as
// they are.
std::string EncodeDxfText(std::string_view text) {
    std::string s = ReplaceFirst(std::string(text), "\u00B0", "%%127");
    s = ReplaceFirst(s, "^", "%%127");
    return ReplaceFirst(s, "\u00B1", "%%128");
}

double MeasuredTextLength(const TTextMetrics& metrics, std::string_view text, double height) {
    // The text is measured once at a sixth of an inch and scaled to its height, so the length does
    // not depend on the view. At 96 pixels per inch e is 16; a width of 80 pixels at height 0.2
    // gives 0.2 * 80 / 16 = 1.
    const int e = static_cast<int>(std::lround(metrics.PixelsPerInch() / 6.0));
    const int w = metrics.TextWidth("Arial", e, text);
    // A resolution so low that e rounds to 0 gives length 0 instead of a division by zero.
    return e > 0 ? height * w / e : 0;
}

TText::TText(const TTextMetrics& metrics, double x, double y, const std::string& text,
             double height, double angle, int layer, bool useLayerColor, int hJust, int vJust)
    : TextValue(text) {
    X1 = x;
    Y1 = y;
    // Heights near zero or negative become 0.2; Render divides by this value.
    TextHeight = height < 0.001 ? 0.2 : height;
    WidthFactor = 0.75;  // a width factor of 0 is taken as 0.75
    // One turn is added to a negative angle: -90 becomes 270.
    TextAngle = angle < 0 ? angle + 360 : angle;
    InitObject(*this, okText, layer);
    UseLayerColor = useLayerColor;
    HJust = hJust;
    VJust = vJust;
    // The length needs the height set above, and the extents need length, angle and justification,
    // so these two steps come last.
    TextLength = MeasuredTextLength(metrics, TextValue, TextHeight);
    ComputeExtents();
}

// The box of the rotated text by its horizontal justification, widened by half the height.
void TText::ComputeExtents() {
    // Turns the vector from one corner of the text to the opposite one and takes its size along X
    // and Y. Left-justified text of length 4 and height 1 at angle 0 reaches from X1 - 0.5 to X1 +
    // 4.5 and from Y1 - 0.5 to Y1 + 1.5.
    const PlanePoint d = Rotate(TextAngle, TextLength, TextHeight);
    const double dx = std::fabs(d.X);
    const double dy = std::fabs(d.Y);
    const double h = TextHeight / 2;
    if (HJust == hjCenter) {
        MinX = X1 - (dx / 2 + h);
        MaxX = X1 + (dx / 2 + h);
        MinY = Y1 - (dy / 2 + h);
        MaxY = Y1 + (dy / 2 + h);
    } else if (HJust == hjRight) {
        MinX = X1 - dx - h;
        MaxX = X1 + h;
        MinY = Y1 - dy - h;
        MaxY = Y1 + h;
    } else {
        MinX = X1 - h;
        MaxX = X1 + dx + h;
        MinY = Y1 - h;
        MaxY = Y1 + dy + h;
    }
}

std::unique_ptr<TGObject> TText::TurnedCopy(const TObjectTransform& t) const {
    // The copy still has the OriginX and OriginY of its source; they fit its new place only after
    // it has been rendered.
    auto copy = std::make_unique<TText>(*this);
    const PlanePoint p = TransformedPoint(t, X1, Y1);
    copy->X1 = p.X;
    copy->Y1 = p.Y;
    // Height and length take the same factor, ScaleX, which keeps their proportion without
    // measuring the text again.
    copy->TextHeight = TextHeight * t.ScaleX;
    copy->TextLength = TextLength * t.ScaleX;
    // fmod keeps the sign of its first argument, so a turn of -90 from 30 gives -60, and the step
    // below makes it 300.
    copy->TextAngle = std::fmod(TextAngle + t.AngleDeg, 360.0);
    if (copy->TextAngle < 0) {
        copy->TextAngle += 360;
    }
    copy->ComputeExtents();
    return copy;
}

void TText::GrowExtents(TDrawing& drawing) const {
    // Text on a hidden layer does not widen the drawing's extents.
    if (drawing.IsLayerVisible(Layer)) {
        drawing.Widen(MinX, MinY, MaxX, MaxY);
    }
}

void TText::Render(TRenderContext& rc) {
    const double unit = rc.View.Scale;  // world units per pixel
    // The font height must be a whole number of pixels. Everything below uses the rounded height c
    // and a length a stretched to match: height 0.2 at 0.03 per pixel is 6.67, so p is 7, c is
    // 0.21, and a length of 1 becomes 1.05.
    const long rounded = std::lround(std::nearbyint(TextHeight / unit));
    const int p = static_cast<int>(std::max(1L, rounded));
    const double c = p * unit;
    const double a = TextLength * c / TextHeight;
    const double b = c * CellHeightFactor;
    // The way from the insertion point to the top left corner of the text cell, before rotation:
    // left by half or all of the length for centred or right text, up by half or all of the cell
    // height for middle or for base and bottom text.
    const double ox = HJust == hjCenter ? -a / 2 : HJust == hjRight ? -a : 0;
    const double oy = VJust == vjTop ? 0 : VJust == vjMiddle ? b / 2 : b;
    const PlanePoint offset = Rotate(TextAngle, ox, oy);
    // Kept in the object because HitTest, WriteDxfEntity and Describe read it. They go by the
    // latest Render, so the text must have been rendered before they are called.
    OriginX = X1 + offset.X;
    OriginY = Y1 + offset.Y;

    TCanvas& canvas = rc.Canvas;
    // Font and brush are put back by hand on the last lines, the pen by the keeper's destructor. A
    // return added in between would leave the canvas with this text's font and brush.
    const TCanvasFont savedFont = canvas.Font;
    const TCanvasBrush savedBrush = canvas.Brush;
    TPenKeeper keeper(canvas);
    canvas.Brush.Solid = false;
    canvas.Font.PixelHeight = p;
    if (rc.View.Printing) {
        canvas.Font.Color = 0;
    } else if (UseLayerColor && (Layer == 61 || Layer == 60 || FindNamedLayer(Layer))) {
        canvas.Font.Color = LayerColor(Layer, canvas.Font.Color, psSolid, rc.View.BackColor);
    }
    const int px = WorldToScreenX(rc.View, OriginX);
    const int py = WorldToScreenY(rc.View, OriginY);
    if (rounded == 1) {
        // Too small to read: the text's box instead.
        const PlanePoint right = Rotate(TextAngle, a, 0);
        const PlanePoint down = Rotate(TextAngle, 0, -c);
        // Rectangle can only draw sides along the axes, so turned text goes through a closed
        // polyline of its four corners.
        if (std::fabs(TextAngle) <= 0.0001) {
            canvas.Rectangle(px, py, WorldToScreenX(rc.View, OriginX + a),
                             WorldToScreenY(rc.View, OriginY - c));
        } else {
            const auto at = [&](double x, double y) {
                return TPixelPoint{WorldToScreenX(rc.View, x), WorldToScreenY(rc.View, y)};
            };
            canvas.Polyline({at(OriginX, OriginY), at(OriginX + right.X, OriginY + right.Y),
                             at(OriginX + right.X + down.X, OriginY + right.Y + down.Y),
                             at(OriginX + down.X, OriginY + down.Y), at(OriginX, OriginY)});
        }
    } else {
        // TextValue keeps its codes and is decoded at each drawing, which leaves the raw text for
        // DXF output and Describe.
        const DecodedText decoded = DecodeSpecial(TextValue);
        // The font takes tenths of a degree: 22.5 becomes 225.
        canvas.Font.AngleTenths = static_cast<int>(std::nearbyint(TextAngle * 10));
        canvas.Font.Underline = decoded.Underline;
        canvas.Font.Overline = decoded.Overline;
        canvas.TextOut(px, py, decoded.Text);
    }
    canvas.Font = savedFont;
    canvas.Brush = savedBrush;
}

void TText::WriteDxfEntity(TDxfContext& dc) const {
    const double cell = CellHeightFactor * TextHeight;
    const double radians = TextAngle * std::numbers::pi / 180;
    // Goes from the top left corner down one cell height in the text's own direction: straight
    // down at angle 0, towards positive X at 90.
    const double x = OriginX + std::sin(radians) * cell;
    const double y = OriginY - std::cos(radians) * cell;
    WriteGroup(dc.Out, 0, "TEXT");
    WriteGroup(dc.Out, 8, DxfLayerName(Layer, dc.State.DxfLineType));
    WriteGroup(dc.Out, 6, DxfLinetypeName(dc.State.DxfLineType));
    // The colour group is left out when the layer decides, since a DXF entity without one takes
    // the colour of its layer.
    if (!UseLayerColor) {
        WriteIntGroup(dc.Out, 62, dc.State.DxfColorIndex);
    }
    WriteRealGroup(dc.Out, 10, x);
    WriteRealGroup(dc.Out, 20, y);
    WriteRealGroup(dc.Out, 40, TextHeight);
    WriteGroup(dc.Out, 1, EncodeDxfText(TextValue));
    WriteRealGroup(dc.Out, 50, TextAngle);
    WriteRealGroup(dc.Out, 41, 0.75);
    WriteGroup(dc.Out, 7, DxfStyleOfFont("Arial"));
    WriteIntGroup(dc.Out, 72, HJust);
    WriteIntGroup(dc.Out, 73, VJust);
    WriteRealGroup(dc.Out, 11, X1);
    WriteRealGroup(dc.Out, 21, Y1);
}

// Tests the turned cell of the text, its corners given in order around the edge from the top left
// one. The first argument is ignored, so the box gets no margin.
bool TText::HitTest(double, double x, double y) const {
    const double cell = TextHeight * CellHeightFactor;
    const PlanePoint right = Rotate(TextAngle, TextLength, 0);
    const PlanePoint down = Rotate(TextAngle, 0, -cell);
    const PlanePoint o{OriginX, OriginY};
    return PointInQuadrilateral({x, y}, o, {o.X + right.X, o.Y + right.Y},
                                {o.X + right.X + down.X, o.Y + right.Y + down.Y},
                                {o.X + down.X, o.Y + down.Y});
}

std::vector<std::string> TText::Describe() const {
    static constexpr const char* HNames[] = {"LeftText", "CenterText", "RightText"};
    static constexpr const char* VNames[] = {"BaseText", "BottomText", "MiddleText", "TopText"};
    std::vector<std::string> lines = DescribeHeader();
    lines.push_back("Text: " + TextValue);
    // The clamps keep an out-of-range justification inside the name tables: an HJust of 5 reads as
    // "RightText".
    lines.push_back(std::string("Horiz. Align: ") + HNames[std::clamp(HJust, 0, 2)] +
                    "  Vert. Align: " + VNames[std::clamp(VJust, 0, 3)] +
                    " length=" + Num(TextLength));
    lines.push_back("Size: " + Num(TextHeight) + "  Angle: " + Num(TextAngle) +
                    " width factor: " + Num(WidthFactor));
    lines.push_back("Inserting point: X: " + Num(X1) + "  Y: " + Num(Y1));
    lines.push_back("Left top point: X: " + Num(OriginX) + "  Y: " + Num(OriginY));
    return lines;
}

}  // namespace brenvale
