/*
 * Builds the whole output in memory first and only then hands it to WriteFileSafely, so a failure
 * while drawing leaves the target file untouched. ExportDrawing picks the route from the file
 * name's extension. DXF is written as text from the drawing itself; the other formats each set up
 * a paint device and have PaintFitted draw on it inside PaintAndEnd. Each export works on its own
 * view state, so it neither uses nor changes the zoom of a view on screen.
 */
#include "graphics/qt/drawing_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <sstream>

#include "common/error.h"
#include "common/safe_file.h"
#include "graphics/dxf_export.h"
#include "graphics/joining_canvas.h"
#include "graphics/qt/painter_end.h"
#include "graphics/qt/qpainter_canvas.h"
#include "graphics/view_commands.h"

namespace brenvale {

namespace {

constexpr int ImageWidth = 1600;
constexpr int ImageHeight = 1000;
constexpr int PdfResolution = 600;

// Fits the drawing into an area of the painter's device and draws it; joined, each curve is
// one path of the painter (for a vector picture), not a line per segment.
void PaintFitted(const TDrawing& drawing, QPainter& painter, int width, int height, TViewState view,
                 bool joined = false) {
    // The size goes in first: FitBox is given only the view and the box, so it can learn the size
    // from nowhere else.
    SetClientSize(view, width, height);
    FitBox(view, ObjectsBox(drawing));
    TQPainterCanvas canvas(painter);
    canvas.PolylinesAsPaths = joined;
    TJoiningCanvas joining(canvas);
    // The joining canvas is always built but receives the drawing only when joined is set;
    // otherwise the calls go straight to the painter's canvas.
    TCanvas& target = joined ? static_cast<TCanvas&>(joining) : canvas;
    const TColor ink = view.Printing || view.BackColor == 0xFFFFFF ? 0 : 0xFFFFFF;
    target.Pen.Color = ink;
    target.Font.Color = ink;
    RedrawAll(drawing, view, target);
    // Has to run while the painter is still active, so that a run of lines still held back reaches
    // the picture.
    joining.Flush();
}

QByteArray PngBytes(const TDrawing& drawing) {
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before painting.
    image.fill(Qt::black);
    PaintAndEnd(image, [&](QPainter& painter) {
        PaintFitted(drawing, painter, ImageWidth, ImageHeight, TViewState{});
    });
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(const TDrawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(ImageWidth, ImageHeight));
    svg.setViewBox(QRect(0, 0, ImageWidth, ImageHeight));
    svg.setTitle("Brenvale plot");
    PaintAndEnd(svg, [&](QPainter& painter) {
        // An SVG has no background of its own, so the black one is drawn as a first shape under
        // the white lines.
        painter.fillRect(QRect(0, 0, ImageWidth, ImageHeight), Qt::black);
        PaintFitted(drawing, painter, ImageWidth, ImageHeight, TViewState{}, true);
    });
    // The generator completes its output when the painter ends, so the bytes are whole only after
    // PaintAndEnd.
    return bytes;
}

QByteArray PdfBytes(const TDrawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(PdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                  QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    pdf.setTitle("Brenvale plot");
    pdf.setCreator("Brenvale");
    PaintAndEnd(pdf, [&](QPainter& painter) {
        TViewState view;
        view.BackColor = 0xFFFFFF;
        view.Printing = true;
        // Pen widths count in 1/96 inch: 600 / 96.0 = 6.25 device pixels for width 1. The
        // floating-point divisor matters, as integer division would give 6.
        view.PrintPenFactor = PdfResolution / 96.0;
        // The viewport is the page inside its margins: 11 x 8.5 inches less half an inch on each
        // side is 10 x 7.5, or 6000 x 4500 pixels at 600 per inch.
        const QRect page = painter.viewport();
        PaintFitted(drawing, painter, page.width(), page.height(), view);
    });
    return bytes;
}

void WriteBytes(const std::string& fileName, const QByteArray& bytes) {
    // The explicit length keeps zero bytes, which PNG data contains.
    WriteFileSafely(fileName, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

std::string ExportFormatOf(const std::string& fileName) {
    const size_t dot = fileName.find_last_of('.');
    const size_t slash = fileName.find_last_of('/');
    // A dot before the last slash belongs to a folder: "a.b/plot" has no extension, while
    // "a.b/Plot.PDF" gives "pdf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    std::string extension = fileName.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* known : {"png", "svg", "pdf", "dxf"}) {
        if (extension == known) {
            return extension;
        }
    }
    return "";
}

void ExportDrawing(const TDrawing& drawing, const std::string& fileName) {
    const std::string format = ExportFormatOf(fileName);
    if (format == "dxf") {
        std::ostringstream out;
        TDxfExportState state;
        SaveToDXF(drawing, state, out);
        WriteFileSafely(fileName, out.str());
    } else if (format == "png") {
        WriteBytes(fileName, PngBytes(drawing));
    } else if (format == "svg") {
        WriteBytes(fileName, SvgBytes(drawing));
    } else if (format == "pdf") {
        WriteBytes(fileName, PdfBytes(drawing));
    } else {
        RaiseMessage("Unknown plot file type: " + fileName + " (use .png, .svg, .pdf or .dxf)");
    }
}

}  // namespace brenvale
