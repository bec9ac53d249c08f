#pragma once

#include <string>

namespace brenvale {

class TDialogs;
class TGPanel;
class TPreviewForm;

// Plots the view's drawing at a true scale onto one printer page, through the "Plot info"
// dialog (orientation 0 portrait, 1 landscape to start with), and shows the page in the
// preview, from which it is printed. A rotation of more than 1 degree turns the drawing about
// the view's centre for the plot; the view keeps its own drawing on every path. A cancelled
// dialog leaves the preview's pages as they were.
void PlotToPrinter(TGPanel& view, TDialogs& dialogs, TPreviewForm& preview,
                   const std::string& fileName, int orientation);

}  // namespace brenvale
