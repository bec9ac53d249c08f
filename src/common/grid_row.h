#pragma once

#include <string>

namespace brenvale {

// One row of a two-column data grid as typed, read or generated: the texts of columns 1 and 2.
struct GridRow {
    std::string Col1;
    std::string Col2;
};

}  // namespace brenvale
