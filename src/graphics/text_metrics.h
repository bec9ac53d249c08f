#pragma once

// How wide a text is: the drawing objects measure their texts through this service, so the
// drawing model needs no font library.

#include <string_view>

namespace brenvale {

class TTextMetrics {
  public:
    virtual ~TTextMetrics() = default;
    // Width in pixels of a UTF-8 text written in the font at the given pixel height (em).
    virtual int TextWidth(std::string_view fontName, int pixelHeight,
                          std::string_view text) const = 0;
    // Pixels per inch of the device the metrics describe.
    virtual int PixelsPerInch() const = 0;
};

// "Arial" measured from a built-in table of advance widths (those of Liberation Sans, Arial's
// metric twin), at 96 pixels per inch: the same numbers on every machine, with or without a
// window system, so a drawing's DXF never depends on the fonts installed. Every font name is
// measured as Arial.
class TBuiltinTextMetrics : public TTextMetrics {
  public:
    int TextWidth(std::string_view fontName, int pixelHeight, std::string_view text) const override;
    int PixelsPerInch() const override { return 96; }
};

// The program's one built-in metrics service.
const TTextMetrics& BuiltinTextMetrics();

}  // namespace brenvale
