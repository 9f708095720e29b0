#include "serialization/LineTable.h"

#include <algorithm>

namespace kelvane {

LineTable::LineTable(std::string_view text) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', end + 1)) {
        lineStarts_.push_back(end + 1);
    }
}

TextPosition LineTable::PositionOf(std::size_t offset) const {
    // The first line start after offset ends the line that holds it.
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const auto line = static_cast<std::size_t>(next - lineStarts_.begin());
    return {line, offset - lineStarts_[line - 1] + 1};
}

}  // namespace kelvane
