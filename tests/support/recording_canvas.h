#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"

namespace brenvale::test {

// A canvas that keeps what is drawn on it, with the pen and font of each call.
class TRecordingCanvas : public TCanvas {
  public:
    struct Call {
        std::string Kind;  // "line", "polyline", "polygon", "rectangle", "ellipse", "pixel", "text"
        std::vector<TPixelPoint> Points;
        TCanvasPen Pen;
        TCanvasFont Font;
        std::string Text;
    };

    void Line(int x1, int y1, int x2, int y2) override { Add("line", {{x1, y1}, {x2, y2}}); }
    void Polyline(const std::vector<TPixelPoint>& points) override { Add("polyline", points); }
    void Polygon(const std::vector<TPixelPoint>& points) override { Add("polygon", points); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Add("rectangle", {{x1, y1}, {x2, y2}});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add("ellipse", {{x1, y1}, {x2, y2}}); }
    void SetPixel(int x, int y, TColor color) override {
        Add("pixel", {{x, y}});
        Calls.back().Pen.Color = color;
    }
    void TextOut(int x, int y, std::string_view text) override {
        Add("text", {{x, y}});
        Calls.back().Text = std::string(text);
    }
    // Eight pixels a character: easy to reckon with.
    int TextWidth(std::string_view text) override { return 8 * static_cast<int>(text.size()); }

    std::vector<Call> Of(const std::string& kind) const {
        std::vector<Call> found;
        for (const Call& call : Calls) {
            if (call.Kind == kind) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<Call> Calls;

  private:
    void Add(const char* kind, std::vector<TPixelPoint> points) {
        Calls.push_back({kind, std::move(points), Pen, Font, ""});
    }
};

}  // namespace brenvale::test
