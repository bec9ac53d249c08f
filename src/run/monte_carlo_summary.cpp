/*
 * Reads the CSV files of Monte Carlo shards back, joins them into one table without gaps and
 * reduces it to statistics. ReadCsvRecord splits the text into records, which ReadMonteCarloCsv
 * checks against the header; MergeMonteCarloTables then sorts the lines and refuses repeated or
 * missing samples. MonteCarloStatistics gathers a sorted list of values per result column, and
 * MonteCarloSummaryCsv turns each into a line and, on request, answers the threshold questions.
 * Quantiles and threshold counts both rest on that sorting.
 */
#include "run/monte_carlo_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "run/result_csv.h"
#include "run/sweep.h"

namespace brenvale {

namespace {

// One record of an RFC 4180 text from offset at, which moves past its line end: the record's
// text without the line end, and its fields.
struct CsvRecord {
    // Kept beside the fields with its quotes and digits untouched, so that MonteCarloCsvText can
    // write the line back unaltered.
    std::string Text;
    std::vector<std::string> Fields;
};

// Moves at forward whenever text is left, since even an empty line has a line end to step over;
// the loop in ReadMonteCarloCsv ends because of this. An empty line gives one empty field. A quote
// left open takes in the rest of the text.
CsvRecord ReadCsvRecord(const std::string& text, size_t& at) {
    CsvRecord record;
    const size_t start = at;
    std::string field;
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // Within quotes a doubled quote stands for one: "a""b" reads as a"b. This is tested
            // before the closing quote, which begins with the same character.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Commas and line ends within quotes land here as plain text, so one record may
                // span several lines.
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.Fields.push_back(std::move(field));
            // A moved-from string has an unspecified value, so it is emptied before the next
            // field.
            field.clear();
        } else if (c == '\n' || c == '\r') {
            break;
        } else {
            field += c;
        }
    }
    // The last field has no comma behind it and is stored here; a line that ends in a comma thus
    // gets a final empty field.
    record.Fields.push_back(std::move(field));
    record.Text = text.substr(start, at - start);
    // CR LF is stepped over as one line end; a lone CR or a lone LF counts as one too.
    if (at < text.size() && text[at] == '\r') {
        ++at;
    }
    if (at < text.size() && text[at] == '\n') {
        ++at;
    }
    return record;
}

std::optional<long long> TryParseSample(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so "12x" leaves end
    // short of the text's end and is refused, as are "-3", "+3" and " 3".
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// How many samples a message lists.
constexpr size_t ListedSamples = 20;

// "4, 9" for the first samples of count, then "... (N in all)".
std::string SampleList(const std::vector<long long>& samples, long long count) {
    // count is separate because samples may hold fewer: a caller can stop collecting at
    // ListedSamples. With a count of 23, 20 samples are listed and ", ... (23 in all)" follows.
    std::string list;
    for (size_t i = 0; i < samples.size() && i < ListedSamples; ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(samples[i]);
    }
    if (count > static_cast<long long>(ListedSamples)) {
        list += ", ... (" + std::to_string(count) + " in all)";
    }
    return list;
}

// The sweep's maxima, those of the pier types included.
bool IsResultColumn(const std::string& column) {
    const std::vector<std::string> names = SweepResultNames(true);
    // 15 and 16 are the lengths of the prefixes: a prefix with no pier name behind it is not a
    // result column.
    return std::find(names.begin(), names.end(), column) != names.end() ||
           (column.starts_with("max_pier_scour_") && column.size() > 15) ||
           (column.starts_with("max_total_scour_") && column.size() > 16);
}

// A sum rounded once at its end, near enough: Neumaier's compensated summation.
double AccurateSum(const std::vector<double>& values) {
    double sum = 0;
    double lost = 0;
    for (double x : values) {
        const double next = sum + x;
        // What the addition rounded away, recovered from the larger of the two operands. For 1,
        // 1e100, 1, -1e100 the plain sum ends at 0 while lost has gathered 1 + 1, so the result is
        // 2. A compiler allowed to reorder floating-point arithmetic could cancel this term.
        lost += std::fabs(sum) >= std::fabs(x) ? (sum - next) + x : (x - next) + sum;
        sum = next;
    }
    return sum + lost;
}

std::string NumberField(double x) {
    return ShortestNumber(x);
}

}  // namespace

MonteCarloTable ReadMonteCarloCsv(const std::string& name, const std::string& text) {
    MonteCarloTable table;
    size_t at = 0;
    CsvRecord header = ReadCsvRecord(text, at);
    table.Header = header.Text;
    table.Columns = header.Fields;
    // Two columns at least, so that "sample" and "status" are not the same one.
    // MonteCarloStatistics relies on the status being last.
    if (table.Columns.size() < 2 || table.Columns.front() != "sample" ||
        table.Columns.back() != "status") {
        RaiseMessage(name + " is not the CSV of a Monte Carlo run");
    }
    for (long long line = 2; at < text.size(); ++line) {
        CsvRecord record = ReadCsvRecord(text, at);
        const std::string where = "Line " + std::to_string(line) + " of " + name;
        // Equal lengths let MonteCarloStatistics index a line's fields by the header's columns. An
        // empty line among the others fails here, with one field.
        if (record.Fields.size() != table.Columns.size()) {
            RaiseMessage(where + " has " + std::to_string(record.Fields.size()) +
                         " fields where its header has " + std::to_string(table.Columns.size()));
        }
        const std::optional<long long> sample = TryParseSample(record.Fields[0]);
        if (!sample) {
            RaiseMessage(where + " has no sample number");
        }
        table.Lines.push_back({*sample, std::move(record.Text), std::move(record.Fields)});
    }
    return table;
}

// names runs parallel to tables and is used for the messages. The tables are taken by value
// because their lines are moved out.
MonteCarloTable MergeMonteCarloTables(std::vector<MonteCarloTable> tables,
                                      const std::vector<std::string>& names) {
    MonteCarloTable merged;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (i == 0) {
            merged.Header = tables[i].Header;
            merged.Columns = tables[i].Columns;
        } else if (tables[i].Columns != merged.Columns) {
            // The parsed names are compared, not the header text, so headers that differ in their
            // quoting alone are accepted and the first one's text is kept.
            RaiseMessage(names[i] + " has other columns than " + names[0]);
        }
        for (MonteCarloLine& line : tables[i].Lines) {
            merged.Lines.push_back(std::move(line));
        }
        tables[i].Lines.clear();
    }
    // Puts the repeats of a sample side by side and the gaps in order, which the single pass below
    // needs.
    std::stable_sort(
        merged.Lines.begin(), merged.Lines.end(),
        [](const MonteCarloLine& a, const MonteCarloLine& b) { return a.Sample < b.Sample; });
    std::vector<long long> twice;
    std::vector<long long> missing;
    long long missingCount = 0;
    // The lowest sample not yet met. Samples 0, 1, 1, 4 take it to 2; the second 1 is below it and
    // goes to twice; the 4 adds 2 and 3 to missing and takes it to 5.
    long long expected = 0;
    for (const MonteCarloLine& line : merged.Lines) {
        if (line.Sample < expected) {
            // A sample found in three lines is still listed once.
            if (twice.empty() || twice.back() != line.Sample) {
                twice.push_back(line.Sample);
            }
            continue;
        }
        // The listing stops at ListedSamples, so a huge gap costs neither time nor memory; the
        // full count comes from the subtraction below.
        for (long long sample = expected; sample < line.Sample && missing.size() < ListedSamples;
             ++sample) {
            missing.push_back(sample);
        }
        missingCount += line.Sample - expected;
        expected = line.Sample + 1;
    }
    if (!twice.empty()) {
        RaiseMessage("Samples in more than one line: " +
                     SampleList(twice, static_cast<long long>(twice.size())));
    }
    if (missingCount > 0) {
        RaiseMessage("Samples missing: " + SampleList(missing, missingCount));
    }
    return merged;
}

std::string MonteCarloCsvText(const MonteCarloTable& table) {
    std::string text = table.Header + '\n';
    for (const MonteCarloLine& line : table.Lines) {
        text += line.Text + '\n';
    }
    return text;
}

MonteCarloThreshold ParseMonteCarloThreshold(const std::string& text) {
    const size_t equals = text.find('=');
    // Without an equals sign substr must not be reached: npos + 1 wraps to 0, and the whole text
    // would be taken as the value.
    const auto value = equals == std::string::npos
                           ? std::nullopt
                           : TryParseDouble(std::string_view(text).substr(equals + 1));
    // An empty column name is refused as well. Whether the column exists is checked later, by
    // MonteCarloSummaryCsv.
    if (equals == 0 || !value) {
        RaiseMessage("Invalid threshold \"" + text + "\": expected COLUMN=VALUE");
    }
    return {text.substr(0, equals), *value};
}

std::vector<ColumnStatistics> MonteCarloStatistics(const MonteCarloTable& table) {
    std::vector<ColumnStatistics> columns;
    const size_t status = table.Columns.size() - 1;
    for (size_t c = 0; c < table.Columns.size(); ++c) {
        if (!IsResultColumn(table.Columns[c])) {
            continue;
        }
        ColumnStatistics column;
        column.Column = table.Columns[c];
        for (const MonteCarloLine& line : table.Lines) {
            // An "ok" line whose field does not parse as a number also counts as failed, so the
            // failed count can differ between columns, while Count + Failed is the number of
            // lines.
            const std::optional<double> value =
                line.Fields[status] == "ok" ? TryParseDouble(line.Fields[c]) : std::nullopt;
            if (value) {
                column.Values.push_back(*value);
            } else {
                ++column.Failed;
            }
        }
        column.Count = static_cast<long long>(column.Values.size());
        // Quantile and the upper_bound in MonteCarloSummaryCsv need ascending values.
        std::sort(column.Values.begin(), column.Values.end());
        columns.push_back(std::move(column));
    }
    return columns;
}

double Quantile(const std::vector<double>& sorted, int percent) {
    // h in whole hundredths, so that 9 x 95 % is 8.55 and not 8.549999999999999.
    const long long hundredths = static_cast<long long>(sorted.size() - 1) * percent;
    // For 10 values and 95 %, hundredths is 855, below is 8 and the fraction is 0.55: just over
    // halfway from the ninth value to the tenth.
    const size_t below = static_cast<size_t>(hundredths / 100);
    // At 100 %, or with a single value, there is no next value to interpolate towards.
    if (below + 1 >= sorted.size()) {
        return sorted.back();
    }
    const double fraction = static_cast<double>(hundredths % 100) / 100;
    return sorted[below] + fraction * (sorted[below + 1] - sorted[below]);
}

// count must be above 0, as the fraction divides by it. 5 of 10 gives about 0.237 to 0.763, and 0
// of 10 gives 0 to about 0.278.
void WilsonInterval(long long above, long long count, double& low, double& high) {
    const double z = 1.959963984540054;  // the normal distribution's 97.5 % quantile
    const double n = static_cast<double>(count);
    const double p = static_cast<double>(above) / n;
    const double scale = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / scale;
    const double half = z / scale * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    // With none or all above, the exact bound is 0 or 1, but rounding could leave it slightly off,
    // so it is set outright.
    low = above == 0 ? 0.0 : std::max(0.0, centre - half);
    high = above == count ? 1.0 : std::min(1.0, centre + half);
}

std::string MonteCarloSummaryCsv(const MonteCarloTable& table,
                                 const std::vector<MonteCarloThreshold>& thresholds) {
    const std::vector<ColumnStatistics> columns = MonteCarloStatistics(table);
    std::string csv = "column,count,failed,mean,sd,p5,p50,p90,p95,p99\n";
    for (const ColumnStatistics& column : columns) {
        std::vector<std::string> fields = {column.Column, std::to_string(column.Count),
                                           std::to_string(column.Failed)};
        const std::vector<double>& x = column.Values;
        const double n = static_cast<double>(x.size());
        const double mean = x.empty() ? 0.0 : AccurateSum(x) / n;
        std::vector<double> squares;
        for (double value : x) {
            squares.push_back((value - mean) * (value - mean));
        }
        fields.push_back(x.empty() ? "" : NumberField(mean));
        // One value alone would make the divisor n - 1 zero.
        fields.push_back(x.size() < 2 ? ""
                                      : NumberField(std::sqrt(AccurateSum(squares) / (n - 1))));
        for (int percent : {5, 50, 90, 95, 99}) {
            fields.push_back(x.empty() ? "" : NumberField(Quantile(x, percent)));
        }
        csv += CsvLine(fields) + '\n';
    }
    if (thresholds.empty()) {
        return csv;
    }
    csv += "\ncolumn,threshold,fraction,ci_low,ci_high\n";
    for (const MonteCarloThreshold& threshold : thresholds) {
        const auto column =
            std::find_if(columns.begin(), columns.end(),
                         [&](const ColumnStatistics& c) { return c.Column == threshold.Column; });
        if (column == columns.end()) {
            std::string list;
            for (const ColumnStatistics& c : columns) {
                list += (list.empty() ? "" : ", ") + c.Column;
            }
            RaiseMessage("Unknown column in a threshold: " + threshold.Column + " (one of " + list +
                         ")");
        }
        std::vector<std::string> fields = {column->Column, NumberField(threshold.Value)};
        const std::vector<double>& x = column->Values;
        if (x.empty()) {
            fields.insert(fields.end(), {"", "", ""});
        } else {
            // upper_bound finds the first value greater than the threshold, so equal values do not
            // count as above: for 1, 2, 2, 3 and a threshold of 2, above is 1 and the fraction
            // 0.25.
            const long long above = static_cast<long long>(
                x.end() - std::upper_bound(x.begin(), x.end(), threshold.Value));
            double low = 0;
            double high = 0;
            // column->Count equals x.size(), which is not 0 in this branch. Failed runs enter
            // neither the fraction nor its interval.
            WilsonInterval(above, column->Count, low, high);
            fields.push_back(
                NumberField(static_cast<double>(above) / static_cast<double>(x.size())));
            fields.push_back(NumberField(low));
            fields.push_back(NumberField(high));
        }
        csv += CsvLine(fields) + '\n';
    }
    return csv;
}

}  // namespace brenvale
