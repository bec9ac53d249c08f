/*
 * Runs small Monte Carlo requests on example projects and checks the CSV they write, then reads,
 * merges and summarises such CSV. A request's inputs are sampled and run, and its Finished hook
 * receives the rows in sample order, from which the tests build the text. The same text must come
 * out whatever the number of jobs, and again when shards are merged. The summary tests need no
 * run: they parse short tables written by hand and compare messages and statistics exactly.
 */
#include "run/monte_carlo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "run/monte_carlo_summary.h"
#include "support/error_of.h"
#include "support/example_project.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// The seed is fixed, so two requests with the same texts draw the same values; shards, jobs and
// scour keep their defaults until a test sets them.
MonteCarloRequest Request(std::vector<std::string> texts, long long samples) {
    MonteCarloRequest request;
    for (const std::string& text : texts) {
        request.Inputs.push_back(ParseMonteCarloInput(text));
    }
    request.Samples = samples;
    request.Seed = 42;
    return request;
}

// The CSV a request writes, its lines in the order Finished received them.
std::string CsvOf(const Project& project, MonteCarloRequest request,
                  MonteCarloResult* result = nullptr) {
    std::string csv = MonteCarloCsvHeader(request.Inputs, request.Scour) + '\n';
    // The request is a copy, so this hook, which refers to locals of this function, does not reach
    // the caller's request.
    request.Finished = [&](long long sample, const SweepRow& row) {
        csv += MonteCarloCsvLine(sample, row, request.Scour) + '\n';
    };
    const MonteCarloResult made = RunMonteCarlo(project, request);
    if (result != nullptr) {
        *result = made;
    }
    return csv;
}

TEST(MonteCarloTest, JobsAndShardsGiveTheSameLines) {
    const Project project = test::ExampleProject("oyster-creek");
    // Thirteen samples do not divide evenly by 4, so the shards below differ in size: 4, 3, 3 and
    // 3 lines.
    MonteCarloRequest request =
        Request({"cd=normal:0.8:0.05@0:", "inflow=triangular:0.8:1:1.5"}, 13);
    const std::string one = CsvOf(project, request);
    EXPECT_TRUE(one.starts_with("sample,cd,inflow,max_bridge_discharge,")) << one;
    // Jobs may finish out of order, yet the text must equal the first run's, so rows have to be
    // handed over by sample number.
    request.Jobs = 3;
    EXPECT_EQ(CsvOf(project, request), one);

    std::vector<MonteCarloTable> shards;
    std::vector<std::string> names;
    request.Shards = 4;
    for (int k = 1; k <= 4; ++k) {
        // Shard k takes the samples whose number leaves k - 1 when divided by the number of
        // shards, so shard 2 has 1, 5 and 9. The jobs alternate between 2 and 1 to mix both ways
        // of splitting the work.
        request.Shard = k;
        request.Jobs = k % 2 + 1;
        names.push_back("shard" + std::to_string(k));
        shards.push_back(ReadMonteCarloCsv(names.back(), CsvOf(project, request)));
        for (const MonteCarloLine& line : shards.back().Lines) {
            EXPECT_EQ(line.Sample % 4, k - 1);
        }
    }
    EXPECT_EQ(shards[0].Lines.size(), 4u);  // 0, 4, 8, 12
    EXPECT_EQ(MonteCarloCsvText(MergeMonteCarloTables(shards, names)), one);

    // More shards than samples: a shard may have none.
    request.Samples = 2;
    // Of samples 0 and 1 none falls to shard 3, which still writes its header and does not count
    // as cancelled.
    request.Shard = 3;
    MonteCarloResult result;
    EXPECT_EQ(CsvOf(project, request, &result), MonteCarloCsvHeader(request.Inputs, false) + '\n');
    EXPECT_EQ(result.Runs, 0);
    EXPECT_FALSE(result.Cancelled);
}

TEST(MonteCarloTest, FailedSamplesAreWrittenCountedAndLeftOutOfTheStatistics) {
    const Project project = test::ExampleProject("mill-inlet-metric");
    // The range straddles 0, and a value not above 0 makes the run fail, so one request gives both
    // good and failed samples.
    MonteCarloRequest request = Request({"vcsoil=uniform:-1:1"}, 12);
    request.Scour = true;
    request.Jobs = 2;
    MonteCarloResult result;
    const MonteCarloTable table = ReadMonteCarloCsv("mc", CsvOf(project, request, &result));
    // Failed samples count as runs too.
    EXPECT_EQ(result.Runs, 12);
    ASSERT_EQ(table.Lines.size(), 12u);
    long long failed = 0;
    for (const MonteCarloLine& line : table.Lines) {
        const bool ok = line.Fields.back() == "ok";
        failed += ok ? 0 : 1;
        EXPECT_EQ(ok, std::stod(line.Fields[1]) > 0) << line.Text;
        if (!ok) {
            // A failed line keeps its sampled value but leaves its eight result columns empty,
            // which makes nine commas before the status.
            EXPECT_TRUE(line.Text.ends_with(",,,,,,,,,Input Error: Vc soil data")) << line.Text;
        }
    }
    // Without a failed sample the checks on failures would pass while testing nothing.
    EXPECT_GT(failed, 0);
    EXPECT_EQ(result.Failed, failed);
    for (const ColumnStatistics& column : MonteCarloStatistics(table)) {
        EXPECT_EQ(column.Failed, failed) << column.Column;
        EXPECT_EQ(column.Count + column.Failed, 12) << column.Column;
    }
}

TEST(MonteCarloTest, ACancelledRunGivesOnlyWholeLinesInOrder) {
    const Project project = test::ExampleProject("oyster-creek");
    MonteCarloRequest request = Request({"cd=uniform:0.7:0.9"}, 200);
    // Atomic, since the hook sets it while the jobs may be reading it.
    std::atomic<bool> cancel{false};
    request.Cancel = &cancel;
    request.Jobs = 2;
    std::vector<long long> samples;
    request.Finished = [&](long long sample, const SweepRow&) {
        samples.push_back(sample);
        // Samples 0 to 5 have arrived by now, hence at least 6 below. Some after 5 may still
        // follow, so the upper check asks just for fewer than 200.
        if (sample == 5) {
            cancel = true;
        }
    };
    const MonteCarloResult result = RunMonteCarlo(project, request);
    EXPECT_TRUE(result.Cancelled);
    ASSERT_GE(samples.size(), 6u);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The numbers have no gap, even though a later sample may have finished before an earlier
        // one when the run was cancelled.
        EXPECT_EQ(samples[i], static_cast<long long>(i));
    }
    EXPECT_LT(samples.size(), 200u);
}

// A scour run of a project with pier types writes their columns, and a sample's pier width is
// the width its run used: the run of a sweep at that width gives the same maxima.
TEST(MonteCarloTest, PierTypesGiveTheirColumnsAndTheirWidthsVary) {
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.Piers = {{"P1", "3", "30", "square", "10", "2", "clear-water"}};
    MonteCarloRequest request = Request({"pier_width_P1=uniform:2:4"}, 3);
    request.Scour = true;
    // The header and the lines take the same list of names, which keeps their pier columns in
    // step.
    const std::vector<std::string> piers = SweepPierNames(project, true);
    std::string csv = MonteCarloCsvHeader(request.Inputs, true, piers) + '\n';
    std::vector<SweepRow> rows;
    request.Finished = [&](long long sample, const SweepRow& row) {
        csv += MonteCarloCsvLine(sample, row, true, piers) + '\n';
        rows.push_back(row);
    };
    RunMonteCarlo(project, request);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "sample,pier_width_P1,max_bridge_discharge,max_weir_discharge,max_bridge_velocity,"
              "max_total_outflow,max_basin_elevation,nonconverged_steps,max_scour,final_invert,"
              "max_pier_scour_P1,max_total_scour_P1,status");
    ASSERT_EQ(rows.size(), 3u);
    for (const SweepRow& row : rows) {
        ASSERT_TRUE(row.Ok) << row.Status;
        // row.Values holds the width drawn for the sample. Running it alone must give exactly
        // equal maxima, which fails if the run used another width than the one it wrote.
        const std::optional<SweepRow> alone =
            RunSweepVariant(project, {"pier_width_P1"}, row.Values, true, nullptr);
        ASSERT_TRUE(alone);
        EXPECT_EQ(alone->Maxima.MaxPierScour, row.Maxima.MaxPierScour);
        EXPECT_EQ(alone->Maxima.MaxTotalScour, row.Maxima.MaxTotalScour);
        // The status and line end tie the match to the last columns of a line.
        EXPECT_NE(csv.find("," + ShortestNumber(row.Maxima.MaxPierScour.at(0)) + "," +
                           ShortestNumber(row.Maxima.MaxTotalScour.at(0)) + ",ok\n"),
                  std::string::npos);
    }
    // Different widths must give different scour; equal maxima would mean that the sampled width
    // never reached the pier.
    EXPECT_NE(rows[0].Maxima.MaxPierScour, rows[1].Maxima.MaxPierScour);
    // The summary takes the pier columns as the other maxima.
    const std::string summary = MonteCarloSummaryCsv(ReadMonteCarloCsv("", csv), {});
    // Three values counted and none failed.
    EXPECT_NE(summary.find("\nmax_pier_scour_P1,3,0,"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nmax_total_scour_P1,3,0,"), std::string::npos) << summary;

    // A new request also drops the old hook, so rows and csv are not added to. The pier name can
    // be checked only against the project, so the error comes from the run itself.
    request = Request({"pier_width_X=uniform:2:4"}, 3);
    request.Scour = true;
    EXPECT_EQ(ErrorOf([&] { RunMonteCarlo(project, request); }),
              "Unknown input to vary: pier_width_X (the project has no pier type X)");
}

TEST(MonteCarloTest, BadRequestsAreRefused) {
    // Each request below is wrong in one way, so that its message can have no other cause.
    MonteCarloRequest request = Request({"cd=normal:0.8:0.1"}, 0);
    EXPECT_EQ(ErrorOf([&] { CheckMonteCarloRequest(request); }),
              "The samples must be a whole number above 0");
    request.Samples = 10;
    request.Shards = 3;
    request.Shard = 4;
    EXPECT_EQ(ErrorOf([&] { CheckMonteCarloRequest(request); }),
              "The shard must be K/M with 1 <= K <= M");
    request = Request({"d50=normal:1:0.1"}, 10);
    EXPECT_EQ(ErrorOf([&] { CheckMonteCarloRequest(request); }),
              "d50 is a scour input: it is varied only in a scour sweep");
    request = Request({"cd=normal:1:0.1", "cd=uniform:0:1"}, 10);
    EXPECT_EQ(ErrorOf([&] { CheckMonteCarloRequest(request); }), "The input cd is varied twice");
}

const char* const Header = "sample,cd,max_basin_elevation,max_scour,status";

TEST(MonteCarloSummaryTest, MergingRefusesDuplicatesGapsAndOtherColumns) {
    // Tables made here are called "f", the name their error messages show.
    const auto table = [](const std::string& lines) {
        return ReadMonteCarloCsv("f", std::string(Header) + "\n" + lines);
    };
    const MonteCarloTable even = table("0,1,2,3,ok\n2,1,2,3,ok\n");
    // Quotes and a CRLF end in one line: the merged text keeps the quoting but ends its lines with
    // a plain newline.
    const MonteCarloTable odd = table("1,1,2,3,\"a, \"\"b\"\"\"\r\n3,1,,,x\n");
    // The odd table comes first, so the merge has to sort by sample number rather than append.
    const MonteCarloTable merged = MergeMonteCarloTables({odd, even}, {"odd", "even"});
    EXPECT_EQ(MonteCarloCsvText(merged), std::string(Header) +
                                             "\n0,1,2,3,ok\n1,1,2,3,\"a, \"\"b\"\"\"\n"
                                             "2,1,2,3,ok\n3,1,,,x\n");
    // Fields holds the value with its quoting undone, while the text written keeps it.
    EXPECT_EQ(merged.Lines[1].Fields[4], "a, \"b\"");
    EXPECT_EQ(ErrorOf([&] {
                  MergeMonteCarloTables({even, even, odd}, {"a", "b", "c"});
              }),
              "Samples in more than one line: 0, 2");
    // The highest number present sets what is expected: with 1 and 3 there, 0 and 2 are missing.
    EXPECT_EQ(ErrorOf([&] { MergeMonteCarloTables({odd}, {"odd"}); }), "Samples missing: 0, 2");
    // Samples 0 to 24 are missing; the message lists the first 20 and then gives the total.
    EXPECT_EQ(ErrorOf([&] { MergeMonteCarloTables({table("25,1,2,3,ok\n")}, {"f"}); }),
              "Samples missing: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
              "19, ... (25 in all)");
    const MonteCarloTable other = ReadMonteCarloCsv("g", "sample,cw,status\n1,2,ok\n");
    EXPECT_EQ(ErrorOf([&] {
                  MergeMonteCarloTables({even, other}, {"even", "other"});
              }),
              "other has other columns than even");
    EXPECT_EQ(ErrorOf([&] { ReadMonteCarloCsv("x.csv", "a,b\n"); }),
              "x.csv is not the CSV of a Monte Carlo run");
    EXPECT_EQ(ErrorOf([&] { table("0,1,2,ok\n"); }),
              "Line 2 of f has 4 fields where its header has 5");
    EXPECT_EQ(ErrorOf([&] { table("0,1,2,3,ok\n-1,1,2,3,ok\n"); }),
              "Line 3 of f has no sample number");
}

TEST(MonteCarloSummaryTest, StatisticsAndExceedanceAsRecomputedByHand) {
    // Scour 1..10 in a shuffled order, one failed sample, a basin level of 5 throughout.
    std::string csv = std::string(Header) + "\n";
    // Shuffled, so the percentiles come out right only if the values are sorted first.
    const int scour[] = {7, 3, 10, 1, 5, 9, 2, 8, 4, 6};
    for (int i = 0; i < 10; ++i) {
        csv += std::to_string(i) + ",0.8,5," + std::to_string(scour[i]) + ",ok\n";
    }
    csv += "10,0.8,,,\"Input Error: Vc soil data\"\n";
    const MonteCarloTable table = ReadMonteCarloCsv("mc", csv);
    // A fraction counts values strictly above the threshold: 8, 9 and 10 exceed 7.5, giving 0.3,
    // and a constant 5 never exceeds 5. The limits are the 95 % Wilson interval, which stays
    // within 0..1 and keeps a width even at 0 or 10 of 10: for 10 of 10 the low limit is 1 / (1 +
    // 1.96^2 / 10), about 0.722.
    EXPECT_EQ(MonteCarloSummaryCsv(table, {ParseMonteCarloThreshold("max_scour=7.5"),
                                           ParseMonteCarloThreshold("max_scour=0"),
                                           ParseMonteCarloThreshold("max_basin_elevation=5")}),
              // mean 5.5, sd sqrt(82.5/9); p5 at h = 0.45 between 1 and 2, p90 at h = 8.1
              // between 9 and 10, p95 at h = 8.55, p99 at h = 8.91.
              "column,count,failed,mean,sd,p5,p50,p90,p95,p99\n"
              "max_basin_elevation,10,1,5,0,5,5,5,5,5\n"
              "max_scour,10,1,5.5,3.0276503540974917,1.45,5.5,9.1,9.55,9.91\n"
              "\n"
              "column,threshold,fraction,ci_low,ci_high\n"
              "max_scour,7.5,0.3,0.10779126740630099,0.6032218525388546\n"
              "max_scour,0,1,0.7224672001371107,1\n"
              "max_basin_elevation,5,0,0,0.2775327998628892\n");
    // cd is an input column, and thresholds apply to result columns.
    EXPECT_EQ(ErrorOf([&] { MonteCarloSummaryCsv(table, {ParseMonteCarloThreshold("cd=1")}); }),
              "Unknown column in a threshold: cd (one of max_basin_elevation, max_scour)");
    EXPECT_EQ(ErrorOf([] { ParseMonteCarloThreshold("max_scour"); }),
              "Invalid threshold \"max_scour\": expected COLUMN=VALUE");
    EXPECT_EQ(ErrorOf([] { ParseMonteCarloThreshold("=2"); }),
              "Invalid threshold \"=2\": expected COLUMN=VALUE");
}

}  // namespace
}  // namespace brenvale
