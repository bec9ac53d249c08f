#pragma once

// The part of the command line that needs Qt: the report's pages as PDF and plots as PNG, SVG
// or PDF. brenvale-cli opens it as a module (brenvale-cli-qt.so) only when one of those files
// is asked for, so that every other command starts without loading Qt; the tests that call the
// command line in-process link it in directly. Plain C++ on both sides of the boundary.

#include <string>
#include <vector>

namespace brenvale {

class TDrawing;

struct CliQtExports {
    // Creates the Qt GUI application that fonts, painting and PDF writing need, once, on the
    // offscreen platform unless QT_QPA_PLATFORM names another, with Qt's own notes silenced (a
    // missing runtime folder, fonts): they are not the command's output. It lives until the
    // program exits. A fatal Qt error (no platform plugin) ends the program with "error: The
    // graphics library cannot start: MESSAGE", or "error: out of memory", and removes the
    // temporary files of the saves under way.
    void (*StartGuiApplication)();
    // WriteReportPdf of printing/qt/report_preview.h.
    void (*WriteReportPdf)(const std::string& fileName, const std::vector<std::string>& lines,
                           const std::string& title, const std::string& date, bool landscape);
    // ExportDrawing of graphics/qt/drawing_export.h.
    void (*ExportDrawing)(const TDrawing& drawing, const std::string& fileName);
};

// The Qt part with its GUI application started. Raises "The graphics library cannot start:
// REASON" when the module is missing or cannot be loaded.
const CliQtExports& StartCliQt();

}  // namespace brenvale

// The module's one entry point, looked up by this name.
extern "C" const brenvale::CliQtExports* BrenvaleCliQtExports();
