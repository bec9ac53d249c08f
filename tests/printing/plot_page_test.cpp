/*
 * Checks how a drawing is put on a printed page: the scale proposed for it, the title text, and
 * the records that RecordPlotPage writes into a page image. The page tests build a small drawing
 * and a view, record them, and then search the image's records for texts, lines and pens.
 * Recording works on the caller's view, so the tests also compare its fields afterwards, both when
 * recording succeeds and when an object throws.
 */
#include "printing/plot_page.h"

#include <gtest/gtest.h>

#include "graphics/view_commands.h"
#include "support/error_of.h"

namespace brenvale {
namespace {

// A 200 x 100 pixel view, one world unit a pixel, the origin at its lower-left corner.
TViewState PixelView() {
    TViewState view;
    SetClientSize(view, 200, 100);
    view.ViewRight = 200;
    view.ViewBottom = 100;
    return view;
}

TEST(PlotPageTest, ProposedScaleFillsThePage) {
    TViewState view = PixelView();
    view.ClientWidth = 1200;
    view.ClientHeight = 300;
    view.Scale = 1;                               // the view spans 1200 world units across
    const TPageSetup page{6000, 4800, 600, 600};  // 10 inches wide
    // Landscape: the larger ratio, the width's; portrait: the height's.
    EXPECT_DOUBLE_EQ(ProposedPlotScale(view, page, true), 120);
    EXPECT_DOUBLE_EQ(ProposedPlotScale(view, page, false), 300.0 / 4800 * 600);
}

TEST(PlotPageTest, ScaleTextHasFourDecimalsUpToAHalfElseNoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {0.25, "0.2500"}, {0.5, "0.5000"}, {37.6, "38"}, {2.5, "2"}, {3.5, "4"}, {120, "120"}};
    for (const auto& [scale, text] : cases) {
        EXPECT_EQ(PlotScaleText(scale), text) << scale;
    }
}

TEST(PlotPageTest, TitleNamesFileScaleAndRotation) {
    // Both kinds of slash end the folder part of the path. The scale keeps its fraction here, as
    // 12.5 below shows, unlike in PlotScaleText. The bytes C2 B0 are the degree sign in UTF-8.
    EXPECT_EQ(PlotTitle("C:\\work\\proj.brv", 50, 0),
              "File:proj.brv Scale: 1\"=50', Rotation:0\xC2\xB0");
    EXPECT_EQ(PlotTitle("/home/e/oyster creek.brv", 12.5, -90),
              "File:oyster creek.brv Scale: 1\"=12.5', Rotation:-90\xC2\xB0");
}

// The pointers refer to records owned by the image, so they are valid only while it lives and its
// records stay in place.
std::vector<const TlmfText*> TextsOf(const TlmfImage& image) {
    std::vector<const TlmfText*> texts;
    for (const auto& record : image.Records) {
        if (const auto* text = dynamic_cast<const TlmfText*>(record.get())) {
            texts.push_back(text);
        }
    }
    return texts;
}

TEST(PlotPageTest, PageHoldsTitleBlockAndDrawingAtScaleInBlack) {
    TDrawing drawing;
    drawing.SetColor(0x0000FF, 1);
    drawing.AddLine(1, false, 0, 0, 100, 0, false);
    TViewState view = PixelView();
    const TPlotPage plot{LetterPage(true), 100, "File:x.brv", "12/15/24 10:20:30 AM", 96};
    TlmfImage image(plot.Page.Width, plot.Page.Height);
    RecordPlotPage(drawing, view, plot, image);

    const std::vector<const TlmfText*> texts = TextsOf(image);
    ASSERT_EQ(texts.size(), 2u);
    // 8 points at 600 dots per inch: 67 pixels of Arial, line height 75.
    const int h = BuiltinTextMetrics().TextHeight("Arial", 67);
    EXPECT_EQ(texts[0]->Text, "File:x.brv");
    EXPECT_EQ(texts[0]->X, 2 * h);
    EXPECT_EQ(texts[0]->Y, h / 2);
    const int dateWidth = BuiltinTextMetrics().TextWidth("Arial", 67, texts[1]->Text);
    // The date is set from the right: it ends two line heights before the edge of the 6300-pixel
    // page.
    EXPECT_EQ(texts[1]->X, 6300 - dateWidth - 2 * h);

    // 100 world units an inch: 6 dots a unit; the view's centre (100, 50) at the page's centre.
    const TlmfLine* line = nullptr;
    const TlmfPen* pen = nullptr;
    // Keeps the last line and the last pen found; the drawing holds a single line.
    for (const auto& record : image.Records) {
        if (auto* l = dynamic_cast<const TlmfLine*>(record.get())) {
            line = l;
        } else if (auto* p = dynamic_cast<const TlmfPen*>(record.get())) {
            pen = p;
        }
    }
    ASSERT_NE(line, nullptr);
    // The line starts 100 units left of the centre, 100 x 6 = 600 dots, and ends level with it. It
    // lies 50 units below, so 300 dots are added, as page y grows downward.
    EXPECT_EQ(line->X1, 3150 - 600);
    EXPECT_EQ(line->X2, 3150);
    EXPECT_EQ(line->Y1, 2400 + 300);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->Pen.Color, 0u);  // black, the colour object skipped

    // The view is as it was.
    EXPECT_FALSE(view.Printing);
    EXPECT_EQ(view.PrintPenFactor, 1);
    EXPECT_EQ(view.Scale, 1);
    EXPECT_EQ(view.OriginX, 0);
    EXPECT_EQ(view.ViewRight, 200);
}

// Throws as soon as it is rendered, to interrupt the recording of a page partway through.
class TFailingObject : public TGObject {
  protected:
    void Render(TRenderContext&) override { throw std::runtime_error("broken"); }
};

TEST(PlotPageTest, FailingObjectIsNamedAndTheViewRestored) {
    TDrawing drawing;
    drawing.AddLine(1, false, 0, 0, 100, 0, false);
    auto failing = std::make_unique<TFailingObject>();
    // Set before the move below, which hands the object to the drawing and leaves this pointer
    // null.
    failing->Kind = 57;
    drawing.AddObject(std::move(failing));
    TViewState view = PixelView();
    // A value other than 0 tells a restored origin from one merely reset.
    view.OriginX = 7;
    TlmfImage image(4800, 6300);
    const std::string error = test::ErrorOf([&] {
        RecordPlotPage(drawing, view, {LetterPage(false), 100, "t", "d", 96}, image);
    });
    // Elements are numbered from 0: the line is element 0 and the failing object element 1.
    EXPECT_EQ(error, "Error in Object ID=57 element no. 1");
    EXPECT_FALSE(view.Printing);
    EXPECT_EQ(view.PrintPenFactor, 1);
    EXPECT_EQ(view.OriginX, 7);
    EXPECT_EQ(view.Scale, 1);
}

}  // namespace
}  // namespace brenvale
