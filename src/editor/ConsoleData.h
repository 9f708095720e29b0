#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// "[%m/%d/%Y %X] [CORE] [info] <message>\n" for the given local time. The
// message is copied as it is: a percent sign in it is an ordinary character.
std::string FormatConsoleLine(std::string_view message, const std::tm& localTime);

// The text of the editor console: every line ends with a line feed, and
// lineStarts holds where each line starts plus where the next one would.
class ConsoleData {
public:
    // Appends the message stamped with the current local time.
    void AddLog(std::string_view message);
    void AddLine(std::string_view line);
    void Clear();

    const std::string& Text() const { return text_; }
    const std::vector<int>& LineStarts() const { return lineStarts_; }
    // Line k without its line feed; lines run from 0 to LineStarts().size() - 1,
    // the last being the empty text after the last line feed.
    std::string_view Line(std::size_t k) const;

    bool autoScroll = true;

private:
    std::string text_;
    std::vector<int> lineStarts_{0};
};

// The process's one console.
ConsoleData& Console();

}  // namespace kelvane
