/*
 * Stands in for an output device in replay tests by turning each drawing call into one line of
 * text. The overrides join a call name, its coordinates and the current pen, brush or font, and
 * append the result to a public log. Since that state is read when the call arrives, a change of
 * pen or font leaves no line of its own and shows only in later calls. The measuring methods
 * return simple figures and log nothing.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "printing/page_canvas.h"

namespace brenvale::test {

// A page canvas that writes each call as a line of text with its numbers, so a replay reads
// as a list of expected calls. TextOut of "fail" throws, as a broken device would.
class TPageLogCanvas : public TPageCanvas {
  public:
    // Lines stay in call order and gather over the canvas's whole life, so a test that compares
    // the full log needs a fresh canvas.
    std::vector<std::string> Log;

    void Line(int x1, int y1, int x2, int y2) override {
        Add("line " + Pts({x1, y1, x2, y2}) + PenText());
    }
    void Polyline(const std::vector<TPixelPoint>& points) override {
        Add("polyline " + Pts(points) + PenText());
    }
    void Polygon(const std::vector<TPixelPoint>& points) override {
        Add("polygon " + Pts(points) + PenText() + BrushText());
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Add("rect " + Pts({x1, y1, x2, y2}) + PenText() + BrushText());
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Add("ellipse " + Pts({x1, y1, x2, y2}) + PenText() + BrushText());
    }
    void SetPixel(int x, int y, TColor color) override {
        // The colour is written in decimal, so 0x0000FF reads as #255.
        Add("pixel " + Pts({x, y}) + " #" + std::to_string(color));
    }
    void TextOut(int x, int y, std::string_view text) override {
        if (text == "fail") {
            // Thrown before the call is logged, so the log ends with the last call that succeeded.
            throw std::runtime_error("device failed");
        }
        Add("text " + Pts({x, y}) + " " + std::string(text) + " [" + Font.Name + " " +
            std::to_string(Font.PixelHeight) + "]");
    }
    // Counts bytes, not characters: 10 for each, whatever the font, so a two-byte UTF-8 character
    // measures 20.
    int TextWidth(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
    void MoveTo(int x, int y) override { Add("moveto " + Pts({x, y})); }
    void LineTo(int x, int y) override { Add("lineto " + Pts({x, y}) + PenText()); }
    void SetClipRect(const TPageRect& r) override {
        // The rectangle that means no clipping gets a word of its own, so tests need not know its
        // coordinates.
        Add(IsNoClip(r) ? std::string("noclip")
                        : "clip " + Pts({r.Left, r.Top, r.Right, r.Bottom}));
    }
    void FillRect(const TPageRect& r) override {
        Add("fill " + Pts({r.Left, r.Top, r.Right, r.Bottom}) + BrushText());
    }
    void StretchDraw(const TPageRect& r, const TPagePicture& picture) override {
        Add("picture " + Pts({r.Left, r.Top, r.Right, r.Bottom}) + " of " +
            std::to_string(picture.Width) + "x" + std::to_string(picture.Height));
    }
    int TextHeight(std::string_view) override { return Font.PixelHeight; }

  private:
    void Add(std::string line) { Log.push_back(std::move(line)); }
    static std::string Pts(const std::vector<int>& numbers) {
        std::string text;
        for (size_t i = 0; i < numbers.size(); ++i) {
            // A comma goes before odd indexes and a space before even ones after the first, which
            // pairs the numbers as points: 1, 2, 3, 4 becomes "1,2 3,4".
            text += (i == 0 ? "" : i % 2 == 0 ? " " : ",") + std::to_string(numbers[i]);
        }
        return text;
    }
    static std::string Pts(const std::vector<TPixelPoint>& points) {
        // Flattens the points to x, y, x, y so that both overloads share one format.
        std::vector<int> numbers;
        for (const TPixelPoint& p : points) {
            numbers.push_back(p.X);
            numbers.push_back(p.Y);
        }
        return Pts(numbers);
    }
    std::string PenText() const {
        // Written as width/style, so a pen of width 2 and style 0 reads "pen 2/0".
        return " pen " + std::to_string(Pen.Width) + "/" + std::to_string(Pen.Style);
    }
    std::string BrushText() const { return Brush.Solid ? " solid" : " hollow"; }
};

}  // namespace brenvale::test
