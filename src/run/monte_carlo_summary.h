#pragma once

#include <string>
#include <vector>

namespace brenvale {

// One line of a Monte Carlo CSV: its sample, its text as written (without the line end) and
// its fields.
struct MonteCarloLine {
    long long Sample = 0;
    std::string Text;
    std::vector<std::string> Fields;
};

// A Monte Carlo CSV, or several merged.
struct MonteCarloTable {
    std::string Header;  // as written
    std::vector<std::string> Columns;
    std::vector<MonteCarloLine> Lines;  // in the order of the samples once merged
};

// Reads the CSV a Monte Carlo run wrote (RFC 4180 fields, lines ending with LF or CR LF).
// Raises "NAME is not the CSV of a Monte Carlo run" when its header does not begin with
// "sample" and end with "status", "Line N of NAME has F fields where its header has H" and
// "Line N of NAME has no sample number".
MonteCarloTable ReadMonteCarloCsv(const std::string& name, const std::string& text);

// The tables' lines in one table, ordered by sample. Raises "NAME has other columns than
// FIRST", "Samples in more than one line: 4, 9" and "Samples missing: 3, 7" (the first 20 of
// them, then "... (N in all)") when the samples are not 0, 1, ... up to the last once each.
MonteCarloTable MergeMonteCarloTables(std::vector<MonteCarloTable> tables,
                                      const std::vector<std::string>& names);

// The header and the lines, each ending with LF: what one run would have written.
std::string MonteCarloCsvText(const MonteCarloTable& table);

// An exceedance question: the fraction of the samples whose Column is above Value.
struct MonteCarloThreshold {
    std::string Column;
    double Value = 0;
};

// Reads COLUMN=VALUE; raises "Invalid threshold \"TEXT\": expected COLUMN=VALUE".
MonteCarloThreshold ParseMonteCarloThreshold(const std::string& text);

// The statistics of one result column over the samples that ran ("ok"); the failed ones are
// only counted.
struct ColumnStatistics {
    std::string Column;
    long long Count = 0;
    long long Failed = 0;
    std::vector<double> Values;  // of the samples that ran, sorted
};

// The columns of the table that hold a run's results (the sweep's result columns, the pier
// types' max_pier_scour_NAME and max_total_scour_NAME among them), in order.
std::vector<ColumnStatistics> MonteCarloStatistics(const MonteCarloTable& table);

// The quantile of a whole percent (0 to 100) of sorted values (at least one) by linear
// interpolation between the order statistics: with h = (n - 1) percent / 100 exactly,
// x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]), x counted from 0 (the rule of
// spreadsheets' PERCENTILE.INC).
double Quantile(const std::vector<double>& sorted, int percent);

// The fraction's 95 % confidence interval by Wilson's score method.
void WilsonInterval(long long above, long long count, double& low, double& high);

// The summary CSV: "column,count,failed,mean,sd,p5,p50,p90,p95,p99" and a line per result
// column (mean and sd, the latter with n - 1, empty without enough values); with thresholds,
// an empty line, "column,threshold,fraction,ci_low,ci_high" and a line per threshold. Raises
// "Unknown column in a threshold: NAME (one of ...)". Each line ends with LF.
std::string MonteCarloSummaryCsv(const MonteCarloTable& table,
                                 const std::vector<MonteCarloThreshold>& thresholds);

}  // namespace brenvale
