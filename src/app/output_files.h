#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brenvale {

// Refuses, before anything is written, an output file that is the same file as an input, as
// another output or, when the command's product goes to standard output too (product writes
// to a file descriptor; null when nothing goes there), as standard output's file: files that exist
// are compared by device and inode, names not there yet by their full paths. The null device
// (a character device that discards what it is given) is never refused: nothing is kept there.
// Writes "error: Output
// \"NAME\" is the same file as input \"NAME\"" (or "as output \"NAME\"", "as the standard output")
// and returns 2; 0 when they all differ.
int CheckOutputFiles(const std::vector<std::string>& inputs,
                     const std::vector<std::string>& outputs, const std::ostream* product,
                     std::ostream& err);

}  // namespace brenvale
