/*
 * Parses a file only to learn whether it is XML: the document is discarded, and a failure to read
 * or parse becomes a TextParseException.
 */
#include "serialization/WellFormedFile.h"

#include <pugixml.hpp>

#include "platform/FileRead.h"
#include "serialization/LineTable.h"
#include "serialization/TextParseException.h"

namespace kelvane {

void CheckWellFormed(const std::string& path) {
    std::string text;
    try {
        text = platform::ReadFileText(path);
    } catch (const platform::FileReadError& failure) {
        throw TextParseException(failure.what());
    }
    pugi::xml_document document;
    // load_buffer parses a copy, so text keeps its original bytes and line breaks for the position
    // worked out below.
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
