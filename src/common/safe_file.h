#pragma once

#include <string>
#include <vector>

namespace brenvale {

// Reads a whole file as bytes; raises "Cannot open file \"NAME\": REASON" when it cannot.
std::string ReadWholeFile(const std::string& fileName);

// Splits text into lines at LF, CR LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Writes the bytes to a temporary file in the target's folder and renames it over the target,
// so a failed write never destroys the previous file. Raises a message naming the file.
void WriteFileSafely(const std::string& fileName, const std::string& bytes);

}  // namespace brenvale
