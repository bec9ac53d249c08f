/*
 * Checks that drawing calls made on a TlmfCanvas are stored as records in a TlmfImage and can be
 * played back onto another canvas at another size. SamplePage makes the calls, Draw maps the
 * records into a target rectangle, and TPageLogCanvas turns the replayed calls into text that the
 * tests compare. Scale and origin are members of the image, so the tests also check their values
 * after a replay, including one that throws.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "page_log_canvas.h"
#include "printing/lmf_canvas.h"

namespace brenvale {
namespace {

using test::TPageLogCanvas;

// Every kind of call on a 1000 x 800 page, with a pen of width 3 and a font of 30 pixels; one
// point lies left of and above the page, to show that mapping truncates toward zero.
TlmfImage SamplePage() {
    TlmfImage image(1000, 800);
    TlmfCanvas canvas(image);
    canvas.Pen.Width = 3;
    canvas.Font.Name = "Liberation Mono";
    canvas.Font.PixelHeight = 30;
    // Odd coordinates leave a half when the page is halved, so truncation shows in the results: 11
    // becomes 5.5 and then 5.
    canvas.MoveTo(11, 21);
    canvas.LineTo(101, 51);
    canvas.Line(-3, -5, 999, 799);
    canvas.TextOut(7, 9, "Page:1");
    canvas.SetPixel(15, 17, 0x0000FF);
    canvas.SetClipRect({10, 20, 501, 401});
    canvas.Rectangle(1, 3, 5, 7);
    canvas.SetClipRect(NoClipRect);
    canvas.Brush.Solid = true;
    canvas.FillRect({21, 23, 25, 27});
    canvas.Ellipse(31, 33, 35, 37);
    canvas.StretchDraw({41, 43, 45, 47}, {2, 1, {0, 0xFFFFFF}});
    canvas.Polyline({{51, 53}, {55, 57}});
    canvas.Polygon({{61, 63}, {65, 67}, {69, 71}});
    // Half of one pixel would leave no font height, so this text exercises the lower limit of one
    // pixel.
    canvas.Font.PixelHeight = 1;
    canvas.TextOut(81, 83, "tiny");
    return image;
}

// The class name of a record, from its mangled type name.
std::string KindOf(const TlmfObject& record) {
    // Relies on the Itanium C++ ABI used by GCC and Clang, where a class in a namespace is mangled
    // as N...E. The record type must be polymorphic for typeid to give its actual class.
    std::string name = typeid(record).name();
    name = name.substr(name.find("Tlmf"));
    name.pop_back();  // the mangled name's closing "E"
    return name;
}

TEST(RecordedPageTest, EveryCallBecomesItsRecordWithPenBrushAndFontOncePerChange) {
    const TlmfImage image = SamplePage();
    std::vector<std::string> kinds;
    for (const auto& record : image.Records) {
        kinds.push_back(KindOf(*record));
    }
    // A pen, brush or font record appears just before the first call that needs it, not when the
    // property is set: the pen width is set before MoveTo, yet its record follows it. Line reuses
    // the pen already recorded, and the brush is recorded again only once it has turned solid.
    const std::vector<std::string> expected = {
        "TlmfMoveTo",   "TlmfPen",     "TlmfLineTo",   "TlmfLine",    "TlmfFont",
        "TlmfText",     "TlmfColor",   "TlmfClip",     "TlmfBrush",   "TlmfRect",
        "TlmfClip",     "TlmfBrush",   "TlmfFillRect", "TlmfEllipse", "TlmfGraph",
        "TlmfPolyline", "TlmfPolygon", "TlmfFont",     "TlmfText"};
    EXPECT_EQ(kinds, expected);
}

TEST(RecordedPageTest, FullSizeReplayDrawsTheRecordedCalls) {
    TlmfImage image = SamplePage();
    TPageLogCanvas canvas;
    image.Draw(canvas, {0, 0, 1000, 800});
    // Of the 19 records, 5 only set the pen, brush or font. They show up within the text of later
    // calls, leaving 14 logged lines.
    ASSERT_EQ(canvas.Log.size(), 14u);
    EXPECT_EQ(canvas.Log[2], "line -3,-5 999,799 pen 3/0");
    EXPECT_EQ(canvas.Log[3], "text 7,9 Page:1 [Liberation Mono 30]");
}

// Half the page: every coordinate halved and truncated toward zero, fonts rounded and never
// below one pixel, pens rounded, the origin added.
TEST(RecordedPageTest, ReplayOntoHalfSizeHalvesEveryCoordinateAndFontHeight) {
    TlmfImage image = SamplePage();
    TPageLogCanvas canvas;
    image.Draw(canvas, {100, 200, 600, 600});
    const std::vector<std::string> expected = {
        "moveto 105,210",
        "lineto 150,225 pen 2/0",
        "line 99,198 599,599 pen 2/0",
        "text 103,204 Page:1 [Liberation Mono 15]",
        "pixel 107,208 #255",
        "clip 105,210 350,400",
        "rect 100,201 102,203 pen 2/0 hollow",
        "noclip",
        "fill 110,211 112,213 solid",
        "ellipse 115,216 117,218 pen 2/0 solid",
        "picture 120,221 122,223 of 2x1",
        "polyline 125,226 127,228 pen 2/0",
        "polygon 130,231 132,233 134,235 pen 2/0 solid",
        "text 140,241 tiny [Liberation Mono 1]",
    };
    // Truncation comes before the origin is added: -3 halves to -1.5, becomes -1 and lands at 99,
    // whereas truncating 98.5 would give 98.
    EXPECT_EQ(canvas.Log, expected);
    EXPECT_EQ(image.ScaleX, 1);
    EXPECT_EQ(image.ScaleY, 1);
}

TEST(RecordedPageTest, ScalesReturnToOneWhenReplayFails) {
    TlmfImage image(100, 100);
    TlmfCanvas recorder(image);
    recorder.TextOut(0, 0, "fail");
    TPageLogCanvas canvas;
    // Recording "fail" is harmless; the throw comes from the log canvas during replay, while the
    // page is scaled by 0.5 across and 0.25 down.
    EXPECT_THROW(image.Draw(canvas, {0, 0, 50, 25}), std::runtime_error);
    EXPECT_EQ(image.ScaleX, 1);
    EXPECT_EQ(image.ScaleY, 1);
    EXPECT_EQ(image.OriginX, 0);
}

TEST(RecordedPageTest, RecordingCanvasMeasuresThroughTheTextMetrics) {
    TlmfImage image(100, 100);
    TlmfCanvas canvas(image);
    EXPECT_EQ(canvas.Font.Name, "Sans");
    canvas.Font.Name = "Liberation Mono";
    canvas.Font.PixelHeight = 2048;
    EXPECT_EQ(canvas.TextWidth("abc"), 3 * 1229);
    EXPECT_EQ(canvas.TextHeight("I"), 1705 + 615);
    // Setting the font and measuring text store nothing, so a caller can measure without adding to
    // the page.
    EXPECT_TRUE(image.Records.empty());
}

}  // namespace
}  // namespace brenvale
