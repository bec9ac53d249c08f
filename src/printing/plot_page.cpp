/*
 * Works out the scale and title of a plot and records the plot as one printer page. RecordPlotPage
 * sends the title block and then the drawing through one canvas, so both land in the same image.
 * It borrows the caller's view and changes its printing fields meanwhile, so nothing else should
 * draw with that view until it returns.
 */
#include "printing/plot_page.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "graphics/plot_at_scale.h"
#include "printing/lmf_canvas.h"

namespace brenvale {

// Each ratio is screen pixels per printer pixel: 600 client pixels over 6000 page pixels at a view
// scale of 2 give 0.2 per printer pixel and, at 600 dots per inch, 120 per inch.
double ProposedPlotScale(const TViewState& view, const TPageSetup& page, bool landscape) {
    const double byWidth = static_cast<double>(view.ClientWidth) / page.Width * view.Scale;
    const double byHeight = static_cast<double>(view.ClientHeight) / page.Height * view.Scale;
    const double perPixel = landscape ? std::max(byWidth, byHeight) : byHeight;
    return perPixel * page.DpiX;
}

std::string PlotScaleText(double scale) {
    if (scale <= 0.5) {
        return FormatNumber(10, 4, scale);
    }
    return std::to_string(static_cast<long long>(std::nearbyint(scale)));
}

std::string PlotTitle(const std::string& fileName, double plotScale, double angleDeg) {
    const size_t slash = fileName.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return "File:" + name + " Scale: 1\"=" + FormatNumberTrimmed(10, 4, plotScale) + "'," +
           " Rotation:" + FormatNumberTrimmed(10, 4, angleDeg) + "\u00B0";
}

void RecordPlotPage(const TDrawing& drawing, TViewState& view, const TPlotPage& plot,
                    TlmfImage& image, const TTextMetrics& metrics) {
    TlmfCanvas canvas(image, metrics);
    // The title block in Arial, which the text metrics measure.
    canvas.Font.Name = "Arial";
    // 8 points at 600 dots per inch are 8 * 600 / 72 = 66.7, rounded to 67 pixels.
    canvas.Font.PixelHeight = static_cast<int>(std::nearbyint(8.0 * plot.Page.DpiY / 72));
    const int h = canvas.TextHeight("I");
    canvas.TextOut(2 * h, h / 2, plot.Title);
    canvas.TextOut(plot.Page.Width - canvas.TextWidth(plot.DateTime) - 2 * h, h / 2, plot.DateTime);

    const bool printing = view.Printing;
    const double penFactor = view.PrintPenFactor;
    const auto restore = [&] {
        view.Printing = printing;
        view.PrintPenFactor = penFactor;
    };
    view.Printing = true;
    // 600 dots against 96 screen pixels is 6.25, cut to 6.
    view.PrintPenFactor = std::trunc(double(plot.Page.DpiX) / plot.ScreenPixelsPerInch);
    try {
        PlotAtScale(drawing, view, canvas, plot.Page.Width, plot.Page.Height, plot.PlotScale,
                    plot.Page.DpiX);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace brenvale
