#pragma once

// A drawing's plot on one recorded printer page: the proposed true scale, the title line and
// the page with its title block and the drawing at the scale.

#include <memory>
#include <string>

#include "graphics/drawing.h"
#include "graphics/text_metrics.h"
#include "graphics/view_state.h"
#include "printing/lmf_image.h"
#include "printing/page_setup.h"

namespace brenvale {

// World units per inch of paper at which the view's picture fills the page: in landscape the
// larger of the width and height ratios, otherwise the height ratio.
double ProposedPlotScale(const TViewState& view, const TPageSetup& page, bool landscape);

// The scale as the plot dialog shows it: four decimals up to 0.5, else the nearest integer
// (a half to the even one).
std::string PlotScaleText(double scale);

// "File:" + the file name without its folder + " Scale: 1"=" + the scale + "'," + " Rotation:"
// + the angle + the degree sign, the numbers without trailing zeros.
std::string PlotTitle(const std::string& fileName, double plotScale, double angleDeg);

struct TPlotPage {
    TPageSetup Page;
    double PlotScale = 1;
    std::string Title;
    std::string DateTime;  // written in the top right corner
    int ScreenPixelsPerInch = 96;
};

// Records the plot onto the page: the title block in 8-point text along the top, then the
// drawing at the scale. While it records the view is printing (black, pens widened by the
// printer's dots per screen pixel); its printing state and transform are restored on every
// path.
void RecordPlotPage(const TDrawing& drawing, TViewState& view, const TPlotPage& plot,
                    TlmfImage& image, const TTextMetrics& metrics = BuiltinTextMetrics());

}  // namespace brenvale
