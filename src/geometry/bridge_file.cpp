/*
 * Converts the bridge/roadway grids to .brf text and back. Writing goes from BridgeFileLines
 * through BridgeFileText to WriteBridgeFile, and CollectBridgeData checks the cells on the way.
 * Reading goes from ReadBridgeFile to ReadBridgeText, which checks the counts line and the number
 * of rows but leaves the cells as unconverted text.
 */
#include "geometry/bridge_file.h"

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"
#include "common/words.h"

namespace brenvale {

namespace {

// A message about the counts line names the file (when it has a name) and the line.
std::string CountsLineMessage(const std::string& fileName, const std::string& message) {
    return fileName.empty() ? message : fileName + ", line 1: " + message;
}

int ReadCount(const std::string& line, const std::vector<std::string>& words, size_t index,
              const std::string& fileName) {
    // A missing word is treated like an unreadable one, so a line holding only "12" fails on the
    // deck count.
    const auto count = index < words.size() ? TryParseInteger(words[index]) : std::nullopt;
    if (!count || *count < 0) {
        RaiseMessage(CountsLineMessage(
            fileName,
            "Invalid row counts in the bridge/roadway file: \"" + MessageExcerpt(line) + "\""));
    }
    return *count;
}

void CheckRowCount(int count, const std::string& fileName) {
    if (count > BridgeGridRows) {
        RaiseMessage(CountsLineMessage(
            fileName, "Too many rows in the bridge/roadway file: " + std::to_string(count) +
                          " (at most " + std::to_string(BridgeGridRows) + ")"));
    }
}

}  // namespace

std::vector<std::string> BridgeFileLines(const BridgeRoadwayTexts& texts) {
    // Used for its counts and its checks; the lines below take the original texts, so "1.50" is
    // not rewritten as a number. The counts never exceed the grids' sizes, which keeps the
    // indexing in range.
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
    // The text is built before the file is touched, so a bad cell raises with the target
    // unchanged.
    WriteFileSafely(fileName, BridgeFileText(texts));
}

BridgeRoadwayTexts ReadBridgeText(const std::string& text, const std::string& fileName) {
    const std::vector<std::string> lines = SplitLines(std::string(WithoutByteOrderMark(text)));
    // Text without lines gives an empty counts line, which ReadCount then refuses.
    const std::string countsLine = lines.empty() ? std::string() : lines[0];
    const std::vector<std::string> words = BlankSeparatedWords(countsLine);
    const int sectionCount = ReadCount(countsLine, words, 0, fileName);
    const int deckCount = ReadCount(countsLine, words, 1, fileName);
    CheckRowCount(sectionCount, fileName);
    CheckRowCount(deckCount, fileName);

    // A file that ends before the rows its counts announce is refused rather than read short.
    const size_t rowLines = lines.empty() ? 0 : lines.size() - 1;
    CheckRowsPresent(fileName, "stream section", rowLines, sectionCount, lines.size());
    // Must follow the section check: both operands end up unsigned, and fewer row lines than
    // sectionCount would wrap to a huge number. With counts "3 5" and 6 row lines, the section
    // passes and the deck is found to have 3 of 5.
    CheckRowsPresent(fileName, "bridge deck", rowLines - sectionCount, deckCount, lines.size());
    BridgeRoadwayTexts texts;
    // Starts past the counts line and runs on from the section into the deck; lines after the last
    // deck row are ignored.
    size_t next = 1;
    for (int i = 0; i < sectionCount; ++i) {
        const std::string& line = lines[next++];
        texts.Section.push_back({NthWord(line, 1), NthWord(line, 2)});
    }
    for (int i = 0; i < deckCount; ++i) {
        const std::string& line = lines[next++];
        texts.Deck.push_back({NthWord(line, 1), NthWord(line, 2), NthWord(line, 3)});
    }
    return texts;
}

BridgeRoadwayTexts ReadBridgeFile(const std::string& fileName) {
    return ReadBridgeText(ReadWholeFile(fileName), fileName);
}

}  // namespace brenvale
