/*
 * Measures text with the built-in metrics, using the canvas's current font.
 */
#include "graphics/canvas.h"

#include "graphics/text_metrics.h"

namespace brenvale {

int TNullCanvas::TextWidth(std::string_view text) {
    return BuiltinTextMetrics().TextWidth(Font.Name, Font.PixelHeight, text);
}

}  // namespace brenvale
