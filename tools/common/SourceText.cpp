/*
 * Loads authoring files as numbered lines and offers the helpers that take those lines apart. Load
 * hands the file's text to FromString, which splits it; parsers then use Words, SplitOption and
 * the number functions, and report mistakes through Fail with path and line.
 */
#include "SourceText.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kelvane::content {

SourceText SourceText::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return FromString(text.str(), path.string());
}

SourceText SourceText::FromString(std::string_view text, std::string name) {
    SourceText source;
    source.path_ = std::move(name);
    int number = 0;
    std::size_t start = 0;
    // "a\n\nb\n" gives the lines "a", "" and "b": blank lines keep their number, and the final
    // newline adds no extra line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        // Files with Windows line ends yield the same text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        source.lines_.push_back({std::move(line), ++number});
        start = end + 1;
    }
    return source;
}

void SourceText::Fail(int line, const std::string& message) const {
    throw SourceError(path_.string() + ":" + std::to_string(line) + ": " + message);
}

std::vector<std::string> Words(std::string_view line) {
    // A comment starts with a word that starts with '#', so "F#4" stays a note.
    for (std::size_t at = line.find('#'); at != std::string_view::npos;
         at = line.find('#', at + 1)) {
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
            line = line.substr(0, at);
            break;
        }
    }
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool SplitOption(std::string_view word, std::string& key, std::string& value) {
    // Only the first '=' splits, so "a=b=c" gives "a" and "b=c". Without one, key and value stay
    // as they were.
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) return false;
    key = word.substr(0, equals);
    value = word.substr(equals + 1);
    return true;
}

float ParseFloat(const SourceText& source, int line, const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "1.5s".
    if (error != std::errc() || end != word.data() + word.size()) {
        source.Fail(line, "'" + word + "' is not a number");
    }
    return value;
}

int ParseInt(const SourceText& source, int line, const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "3.5" stops at the point and is refused, as is a number outside the range of int.
    if (error != std::errc() || end != word.data() + word.size()) {
        source.Fail(line, "'" + word + "' is not a whole number");
    }
    return value;
}

}  // namespace kelvane::content
