#pragma once

// What a recorded page is drawn with and replayed onto: the drawing kernel's canvas and the few
// calls that only pages make (the pen position, clipping, filled rectangles, pictures and text
// heights). The recording canvas, the QPainter page canvas and the tests' canvases implement it.

#include <climits>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"

namespace brenvale {

struct TPageRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The clip rectangle that means "no clipping".
inline constexpr TPageRect NoClipRect{0, 0, INT_MAX, INT_MAX};

inline bool IsNoClip(const TPageRect& rect) {
    return rect.Left == 0 && rect.Top == 0 && rect.Right == INT_MAX && rect.Bottom == INT_MAX;
}

// A raster picture: Width x Height colours, row by row from the top.
struct TPagePicture {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;
};

class TPageCanvas : public TCanvas {
  public:
    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to the point, which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // Clips what follows to the rectangle; NoClipRect ends clipping.
    virtual void SetClipRect(const TPageRect& rect) = 0;
    // The rectangle filled with the brush, without an outline.
    virtual void FillRect(const TPageRect& rect) = 0;
    // The picture stretched into the rectangle.
    virtual void StretchDraw(const TPageRect& rect, const TPagePicture& picture) = 0;
    // Height in pixels of a line of text in the current font.
    virtual int TextHeight(std::string_view text) = 0;
};

}  // namespace brenvale
