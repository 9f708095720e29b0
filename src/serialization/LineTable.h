#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kelvane {

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Turns byte offsets into a text into 1-based line and column numbers for
// error messages. Columns count bytes, not characters.
class LineTable {
public:
    LineTable() = default;
    explicit LineTable(std::string_view text);

    TextPosition PositionOf(std::size_t offset) const;

private:
    std::vector<std::size_t> lineStarts_{0};
};

}  // namespace kelvane
