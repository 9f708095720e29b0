/*
 * Loads and saves small XML files and reads their attributes with type and range checks. A caller
 * loads a document, passes its root node through the Read overloads of one PlayerFileValues, and
 * asks Ok at the end. A bad value leaves the caller's variable as it was and records a message,
 * and reading goes on, so Ok has to be checked before the values are used.
 */
#include "format/PlayerFileXml.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/AtomicFile.h"
#include "serialization/ReadNumber.h"

namespace kelvane {
namespace {

// True only when the number takes up the whole text, so "12px" is refused rather than read as 12.
// The callers parse into a local, which keeps their own value untouched on failure.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = ReadNumber(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string Where(pugi::xml_node node, const char* name) {
    return fmt::format("{} {}", node.name(), name);
}

}  // namespace

PlayerFileLoad LoadPlayerFile(const std::filesystem::path& file, const char* root,
                              pugi::xml_document& document, std::string& problem) {
    std::error_code error;
    // The error_code form does not throw, and the type alone decides what follows. A status that
    // cannot be determined, for instance for lack of permission, is neither not_found nor regular,
    // so it ends as Broken and not as Missing.
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return PlayerFileLoad::Missing;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        problem = file.string() + " is not a regular file";
        return PlayerFileLoad::Broken;
    }
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        problem = fmt::format("{} does not read at byte {}: {}", file.string(), parsed.offset,
                              parsed.description());
        return PlayerFileLoad::Broken;
    }
    if (!document.child(root)) {
        problem = fmt::format("{} has no {} element", file.string(), root);
        return PlayerFileLoad::Broken;
    }
    return PlayerFileLoad::Loaded;
}

bool SavePlayerFile(const std::filesystem::path& file, const pugi::xml_document& document,
                    std::string& error) {
    // A folder that exists already is no error, though create_directories then returns false; that
    // is why the error code is tested and not the result.
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    if (made) {
        error = "cannot make '" + file.parent_path().string() + "': " + made.message();
        return false;
    }
    // The document becomes text in memory first, so that the atomic write receives the complete
    // content in one call.
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return platform::WriteFileAtomically(file, text.str(), &error);
}

void PlayerFileValues::Read(pugi::xml_node node, const char* name, bool& value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return;
    }
    const std::string_view text = attribute.value();
    // The match is exact: "True" and "1" are reported as problems.
    if (text == "true" || text == "false") {
        value = text == "true";
    } else {
        Fail(fmt::format("{} is '{}', not true or false", Where(node, name), text));
    }
}

void PlayerFileValues::Read(pugi::xml_node node, const char* name, int& value, int min, int max) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return;
    }
    int read = 0;
    // Both bounds are included: with 1 to 10, a 10 is taken and an 11 is a problem.
    if (ParseWhole(attribute.value(), read) && read >= min && read <= max) {
        value = read;
    } else {
        Fail(fmt::format("{} is '{}', not a whole number from {} to {}", Where(node, name),
                         attribute.value(), min, max));
    }
}

void PlayerFileValues::Read(pugi::xml_node node, const char* name, float& value, float min,
                            float max) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return;
    }
    float read = 0.0f;
    // A NaN fails both comparisons, so it is reported like a number out of range.
    if (ParseWhole(attribute.value(), read) && read >= min && read <= max) {
        value = read;
    } else {
        Fail(fmt::format("{} is '{}', not a number from {} to {}", Where(node, name),
                         attribute.value(), min, max));
    }
}

// Any text is taken, an empty one included; a caller that needs more checks the content itself and
// reports through Fail.
void PlayerFileValues::Read(pugi::xml_node node, const char* name, std::string& value) {
    if (const pugi::xml_attribute attribute = node.attribute(name)) {
        value = attribute.value();
    }
}

// Problems after the first are dropped. An empty text would count as no problem, since Ok tests
// for emptiness.
void PlayerFileValues::Fail(const std::string& problem) {
    if (problem_.empty()) {
        problem_ = problem;
    }
}

}  // namespace kelvane
