#include "geometry/bridge_file.h"

#include "common/error.h"
#include "common/line_reader.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"
#include "common/words.h"

namespace brenvale {

namespace {

int ReadCount(const std::string& line, const std::vector<std::string>& words, size_t index) {
    const auto count = index < words.size() ? TryParseInteger(words[index]) : std::nullopt;
    if (!count || *count < 0) {
        RaiseMessage("Invalid row counts in the bridge/roadway file: \"" + MessageExcerpt(line) +
                     "\"");
    }
    return *count;
}

void CheckRowCount(int count) {
    if (count > BridgeGridRows) {
        RaiseMessage("Too many rows in the bridge/roadway file: " + std::to_string(count) +
                     " (at most " + std::to_string(BridgeGridRows) + ")");
    }
}

BridgeRoadwayTexts ReadBridgeLines(LineReader& lines, const std::string& fileName) {
    const std::string countsLine = lines.Next();
    const std::vector<std::string> words = BlankSeparatedWords(countsLine);
    const int sectionCount = ReadCount(countsLine, words, 0);
    const int deckCount = ReadCount(countsLine, words, 1);
    CheckRowCount(sectionCount);
    CheckRowCount(deckCount);

    // A file that ends before the rows its counts announce is refused rather than read short.
    const size_t rowLines = lines.Remaining();
    CheckRowsPresent(fileName, "stream section", rowLines, sectionCount);
    CheckRowsPresent(fileName, "bridge deck", rowLines - sectionCount, deckCount);
    BridgeRoadwayTexts texts;
    for (int i = 0; i < sectionCount; ++i) {
        const std::string line = lines.Next();
        texts.Section.push_back({NthWord(line, 1), NthWord(line, 2)});
    }
    for (int i = 0; i < deckCount; ++i) {
        const std::string line = lines.Next();
        texts.Deck.push_back({NthWord(line, 1), NthWord(line, 2), NthWord(line, 3)});
    }
    return texts;
}

}  // namespace

std::vector<std::string> BridgeFileLines(const BridgeRoadwayTexts& texts) {
    const BridgeData data = CollectBridgeData(texts);
    std::vector<std::string> lines;
    lines.push_back(std::to_string(data.SectionCount()) + " " + std::to_string(data.DeckCount()));
    for (int i = 0; i < data.SectionCount(); ++i) {
        const SectionRowText& row = texts.Section[i];
        lines.push_back(row.Station + " " + row.Elevation);
    }
    for (int i = 0; i < data.DeckCount(); ++i) {
        const DeckRowText& row = texts.Deck[i];
        lines.push_back(row.Station + " " + row.HighChord + " " + row.LowChord);
    }
    return lines;
}

std::string BridgeFileText(const BridgeRoadwayTexts& texts) {
    std::string text;
    for (const std::string& line : BridgeFileLines(texts)) {
        text += line + "\r\n";
    }
    return text;
}

void WriteBridgeFile(const std::string& fileName, const BridgeRoadwayTexts& texts) {
    WriteFileSafely(fileName, BridgeFileText(texts));
}

BridgeRoadwayTexts ReadBridgeText(const std::string& text, const std::string& fileName) {
    LineReader lines(text);
    return ReadBridgeLines(lines, fileName);
}

BridgeRoadwayTexts ReadBridgeFile(const std::string& fileName) {
    LineReader lines(ReadWholeFile(fileName, LargestBridgeFile, "a bridge/roadway file"));
    BridgeRoadwayTexts texts;
    ReadNamingLine(
        fileName, [&] { texts = ReadBridgeLines(lines, fileName); },
        [&] { return lines.LineNumber(); });
    return texts;
}

}  // namespace brenvale
