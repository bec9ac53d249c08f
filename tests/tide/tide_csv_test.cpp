/*
 * Checks how plain tables, CO-OPS data service files and CO-OPS downloads become rows of hours and
 * levels. The options state units, zone, start and whether the project is metric, and what a file
 * says about itself fills in what they leave empty. Refusals are caught through ErrorOf and their
 * messages compared whole, so a change of wording in the reader needs a change here.
 */
#include "tide/tide_csv.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// The text holds a heading, an empty line and three data rows: the empty line is neither a row nor
// an error. Plain rows carry hours and no dates, so there is no start to report.
TEST(TideCsvTest, PlainTablesMayStartWithOneHeader) {
    TideCsvOptions options;
    const TideCsv plain = ReadTideCsv("hours,level\n0,1.5\n0.5,2\n\n1,2.5\n", "a.csv", options);
    EXPECT_EQ(plain.Kind, "plain");
    ASSERT_EQ(plain.Rows.size(), 3u);
    EXPECT_DOUBLE_EQ(plain.Rows[2].Hours, 1);
    EXPECT_DOUBLE_EQ(plain.Rows[2].Level, 2.5);
    EXPECT_FALSE(plain.Start);
    // Levels stated in metres become feet in an English project.
    options.Units = "m";
    // 0.3048 m divided by 0.3048 is 1 ft; Metric is left at its default, an English project.
    EXPECT_NEAR(ReadTideCsv("0,0.3048\n1,0\n", "a.csv", options).Rows[0].Level, 1, 1e-12);
}

TEST(TideCsvTest, DataServiceFileSkipsAndCountsGaps) {
    TideCsvOptions options;
    options.Zone = "GMT";
    options.Units = "m";
    options.Metric = true;
    const TideCsv csv = ReadTideCsvFile("tests/data/tide/coops-water-level-gmt.csv", options);
    EXPECT_EQ(csv.Kind, "CO-OPS data service");
    ASSERT_EQ(csv.Rows.size(), 4u);
    EXPECT_EQ(csv.SkippedRows, 1);
    EXPECT_EQ(SkippedRowsNote(csv), "1 row without a level was skipped");
    EXPECT_EQ(FormatUtcTime(*csv.Start), "2023-08-29T00:00:00Z");
    // 0.3 h is 18 minutes after the first row. File and project are both metric, so the level
    // stays as written.
    EXPECT_DOUBLE_EQ(csv.Rows[2].Hours, 0.3);
    EXPECT_DOUBLE_EQ(csv.Rows[2].Level, 1.302);
    // A chosen time 0 and local standard time five hours behind GMT.
    options.Zone = "-05:00";
    // The first row's 00:00 at -05:00 is 05:00 GMT, six minutes before the chosen start, hence
    // -0.1 h. Rows before the start are kept with negative hours.
    options.Start = ParseIsoTime("2023-08-29T05:06Z", "t");
    const TideCsv local = ReadTideCsvFile("tests/data/tide/coops-water-level-gmt.csv", options);
    EXPECT_NEAR(local.Rows[0].Hours, -0.1, 1e-12);
}

TEST(TideCsvTest, DownloadNamesItsZoneAndUnitsAndPrefersTheObservedLevel) {
    TideCsvOptions options;  // English project, nothing stated
    const TideCsv csv = ReadTideCsvFile("tests/data/tide/coops-download-gmt.csv", options);
    EXPECT_EQ(csv.Kind, "CO-OPS download");
    ASSERT_EQ(csv.Rows.size(), 2u);
    EXPECT_EQ(csv.SkippedRows, 1);
    EXPECT_DOUBLE_EQ(csv.Rows[1].Hours, 2);
    // The file states metres, so 1.6 m becomes about 5.25 ft although the options are silent.
    EXPECT_NEAR(csv.Rows[1].Level, 1.6 / 0.3048, 1e-12);
    // Verified levels not yet there: the preliminary ones; nothing observed: the prediction.
    const std::string heading = "Date,Time (GMT),Predicted (ft),Preliminary (ft),Verified (ft)\n";
    const TideCsv preliminary =
        ReadTideCsv(heading + "2023/08/29,00:00,1,2,-\n2023/08/29,00:06,1,3,-\n", "p.csv", options);
    EXPECT_EQ(preliminary.SkippedRows, 0);
    // A dash stands for no level. Verified is absent, so the preliminary 3 wins over the predicted
    // 1, and the row does not count as skipped.
    EXPECT_DOUBLE_EQ(preliminary.Rows[1].Level, 3);
    const TideCsv predicted = ReadTideCsv(
        heading + "2023/08/29,00:00,1,-,-\n2023/08/29,00:06,1.5,-,-\n", "p.csv", options);
    EXPECT_DOUBLE_EQ(predicted.Rows[1].Level, 1.5);
}

TEST(TideCsvTest, BadFilesAreRefusedWithFileLineAndReason) {
    const std::string service = "Date Time, Prediction\n2023-08-29 00:00,1.0\n";
    const struct {
        std::string text;
        // Empty means not stated by the user; the reader must then find the value in the file or
        // refuse.
        std::string units, zone;
        std::string message;
    } cases[] = {
        {"0,1\n0.5,x\n", "", "", "f.csv, line 2: \"x\" is not a level"},
        {"0,1\n0,2\n", "", "", "f.csv, line 2: the time is not after the row before"},
        {"0,1\n0.5\n", "", "", "f.csv, line 2: expected 2 fields, found 1"},
        {"h,l\n", "", "", "f.csv: the file holds no tide rows"},
        {service + "2023-08-29 00:6,1.1\n", "ft", "GMT",
         "f.csv, line 3: \"2023-08-29 00:6\" is not a date and time"},
        {service, "", "GMT", "f.csv: the file does not say its units: state them (ft or m)"},
        {service, "ft", "",
         "f.csv: the file does not say its time zone: state GMT or the UTC offset of its local "
         "standard time (such as -05:00)"},
        {service, "ft", "LDT",
         "f.csv: local daylight time is not accepted (an hour repeats in autumn): download the "
         "file in GMT or LST"},
        {"\"Date\",\"Time (LST/LDT)\",\"Predicted (ft)\"\n\"2023/08/29\",\"00:00\",\"1\"\n", "", "",
         "f.csv, line 1: local daylight time is not accepted (an hour repeats in autumn): "
         "download the file in GMT or LST"},
        {service, "yd", "GMT", "f.csv: unknown units \"yd\": use ft or m"},
        {service, "ft", "EST",
         "Unknown tide time zone \"EST\": use GMT or a UTC offset such as "
         "-05:00"},
    };
    // Options are built afresh for each case, so units or a zone from one case cannot reach the
    // next.
    for (const auto& c : cases) {
        TideCsvOptions options;
        options.Units = c.units;
        options.Zone = c.zone;
        EXPECT_EQ(ErrorOf([&] { ReadTideCsv(c.text, "f.csv", options); }), c.message) << c.text;
    }
}

}  // namespace
}  // namespace brenvale
