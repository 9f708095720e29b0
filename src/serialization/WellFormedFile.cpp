/*
 * Parses a file into a throwaway document just to learn whether pugixml accepts it, and turns a
 * failure into an exception that gives the place as line and column.
 */
#include "serialization/WellFormedFile.h"

#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "serialization/LineTable.h"
#include "serialization/TextParseException.h"

namespace kelvane {

void CheckWellFormed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TextParseException("Unable to read file '" + path + "'");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    pugi::xml_document document;
    // load_buffer parses its own copy, so text keeps the bytes as read and the error offset can be
    // counted in it.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) {
        return;
    }
    const TextPosition at = LineTable(text).PositionOf(static_cast<std::size_t>(result.offset));
    throw TextParseException("Unable to parse XML file '" + path + "': " + result.description() +
                             " in line " + std::to_string(at.line) + ", column " +
                             std::to_string(at.column));
}

}  // namespace kelvane
