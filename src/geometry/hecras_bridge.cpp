#include <string>
#include <vector>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/text_tools.h"
#include "common/words.h"
#include "geometry/hecras_geometry.h"
#include "geometry/hecras_text.h"

namespace brenvale {

namespace {

// Upstream and downstream deck point counts from the deck's value line
// "30,40,2.6,0, 6, 6, , , 0.95, 0, 2,2,,": an empty field (",,") counts as 0 so that the
// counts stay words 5 and 6. A missing count is 0.
void DeckCounts(std::string_view valueLine, const HecRasLines& lines, long long& numUp,
                long long& numDown) {
    const std::string line = ReplaceAll(ReplaceAll(valueLine, ",,", ",0,"), ",", " ");
    const auto count = [&](int word) {
        const std::string text = NthWord(line, word);
        return text.empty() ? 0 : PointCount(text, DeckBlock, lines);
    };
    numUp = count(5);
    numDown = count(6);
}

// Lines From to From + Count - 1 of the deck's block of Total lines.
std::vector<std::string_view> ReadDeckLines(HecRasLines& lines, long long from, long long count,
                                            long long total) {
    std::vector<std::string_view> block;
    for (long long i = from; i < from + count; ++i) {
        block.push_back(lines.NextOfBlock(i, total, DeckBlock));
    }
    return block;
}

// The column of value k (1-based) in a block of ten 8-character fields to a line.
size_t ValueColumn(size_t k) {
    return 8 * ((k - 1) % 10) + 1;
}

// A chord value of a deck block; blank or missing gives 0.
double ChordValue(const std::vector<std::string_view>& block, size_t k) {
    const size_t line = (k - 1) / 10;
    if (line >= block.size() || FieldText(block[line], ValueColumn(k)).empty()) {
        return 0;
    }
    return FieldNumber(block[line], ValueColumn(k));
}

// The downstream deck: three blocks (stations, high chords, low chords) of LinesDown lines.
// The stations present give the points; the chords are read at the same positions. A value
// that is not a number is named with its own line.
void ReadDownstreamDeck(HecRasLines& lines, long long numDown, TVertList& deckHigh,
                        TVertList& deckLow) {
    const long long blockLines = BlockLines(numDown, 10);
    const long long total = 3 * blockLines;
    const long long first = lines.LineNumber() + 1;  // the stations' first line
    const std::vector<std::string_view> stationLines = ReadDeckLines(lines, 0, blockLines, total);
    const std::vector<std::string_view> highLines =
        ReadDeckLines(lines, blockLines, blockLines, total);
    const std::vector<std::string_view> lowLines =
        ReadDeckLines(lines, 2 * blockLines, blockLines, total);
    std::vector<double> stations;
    size_t count = 0;
    for (size_t i = 0; i < stationLines.size(); ++i) {
        lines.AtLine(first + static_cast<long long>(i), [&] {
            for (size_t t = 1; t <= 10; ++t) {
                const size_t column = 8 * t - 7;
                double station = 0;
                if (!FieldText(stationLines[i], column).empty()) {
                    station = FieldNumber(stationLines[i], column);
                    ++count;
                }
                stations.push_back(station);
            }
        });
    }
    const auto chord = [&](const std::vector<std::string_view>& block, long long blockFirst,
                           size_t k) {
        double value = 0;
        lines.AtLine(blockFirst + static_cast<long long>((k - 1) / 10),
                     [&] { value = ChordValue(block, k); });
        return value;
    };
    for (size_t k = 1; k <= count; ++k) {
        deckHigh.AddPoint(stations[k - 1], chord(highLines, first + blockLines, k));
        deckLow.AddPoint(stations[k - 1], chord(lowLines, first + 2 * blockLines, k));
    }
}

// The cross-section after the bridge: the next node header, then its "#STA/ELEV=" line and
// its pairs.
void ReadDownstreamSection(HecRasLines& lines, TVertList& section) {
    const auto findLine = [&lines](auto matches) {
        while (!lines.AtEnd()) {
            const std::string_view line = lines.NextRecord();
            if (matches(line)) {
                return line;
            }
        }
        RaiseMessage("Can not find the downstream section");
    };
    findLine([](std::string_view line) { return StartsWith(line, "TYPE RM LENGTH"); });
    const std::string_view countLine =
        findLine([](std::string_view line) { return StartsWith(line, "#STA/ELEV="); });
    const long long count =
        PointCount(Trim(countLine.substr(countLine.find('=') + 1)), SectionBlock, lines);
    const long long blockLines = BlockLines(count, 5);
    for (long long i = 0; i < blockLines; ++i) {
        for (const auto& [station, elevation] :
             StationElevationPairs(lines.NextOfBlock(i, blockLines, SectionBlock))) {
            section.AddPoint(station, elevation);
        }
    }
}

}  // namespace

void THECRasGeometry::ReadBridge(int index, TVertList& deckHigh, TVertList& deckLow,
                                 TVertList& section) const {
    deckHigh.ClearAll();
    deckLow.ClearAll();
    section.ClearAll();
    HecRasLines lines(GeometryFile);
    const std::string notFound = "Can not find the bridge/culvert data in : " + GeometryFile;
    if (index < 1) {
        RaiseMessage(notFound);
    }
    int count = 0;
    while (count < index) {
        if (lines.AtEnd()) {
            RaiseMessage(notFound);
        }
        if (StartsWith(lines.NextRecord(), "BRIDGE CULVERT")) {
            ++count;
        }
    }
    // Each message names the file and the line where the reading stopped.
    lines.AtLine(0, [&] {
        lines.Skip(1);  // the header line naming the deck's fields
        long long numUp = 0;
        long long numDown = 0;
        DeckCounts(lines.Next(), lines, numUp, numDown);
        lines.SkipBlock(3 * BlockLines(numUp, 10), DeckBlock);
        ReadDownstreamDeck(lines, numDown, deckHigh, deckLow);
        ReadDownstreamSection(lines, section);
    });
}

}  // namespace brenvale
