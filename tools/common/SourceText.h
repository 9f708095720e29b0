#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::content {

// An authoring mistake in a source file, located so the author can find it.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::string text;  // without the line end
    int number = 0;    // counted from 1
};

// A source file read as lines. Directive lines are split into words and may
// carry '#' comments; art and map rows are taken verbatim, because '#' is a
// perfectly good pixel or wall character.
class SourceText {
public:
    static SourceText Load(const std::filesystem::path& path);
    static SourceText FromString(std::string_view text, std::string name);

    const std::filesystem::path& Path() const { return path_; }
    const std::vector<SourceLine>& Lines() const { return lines_; }

    [[noreturn]] void Fail(int line, const std::string& message) const;

private:
    std::filesystem::path path_;
    std::vector<SourceLine> lines_;
};

// Words of a directive line with its comment (from a word starting with '#')
// removed; empty for blank and comment-only lines.
std::vector<std::string> Words(std::string_view line);

// "key=value" option words.
bool SplitOption(std::string_view word, std::string& key, std::string& value);

float ParseFloat(const SourceText& source, int line, const std::string& word);
int ParseInt(const SourceText& source, int line, const std::string& word);

}  // namespace kelvane::content
