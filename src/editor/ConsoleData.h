#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// How grave a console line is; the console colours warnings and errors.
enum class ConsoleLevel { Info, Warning, Error };

// "[%m/%d/%Y %X] [CORE] [<level>] <message>\n" for the given local time, the
// level written as the engine log writes it (info, warning, error). The
// message is copied as it is: a percent sign in it is an ordinary character.
std::string FormatConsoleLine(std::string_view message, const std::tm& localTime,
                              ConsoleLevel level = ConsoleLevel::Info);

// The text of the editor console: every line ends with a line feed, and
// lineStarts holds where each line starts plus where the next one would.
class ConsoleData {
public:
    // Appends the message stamped with the current local time.
    void AddLog(std::string_view message, ConsoleLevel level = ConsoleLevel::Info);
    void AddLine(std::string_view line, ConsoleLevel level = ConsoleLevel::Info);
    void Clear();

    const std::string& Text() const { return text_; }
    const std::vector<int>& LineStarts() const { return lineStarts_; }
    // Line k without its line feed; lines run from 0 to LineStarts().size() - 1,
    // the last being the empty text after the last line feed.
    std::string_view Line(std::size_t k) const;
    ConsoleLevel LevelOf(std::size_t k) const { return levels_[k]; }

    bool autoScroll = true;

private:
    std::string text_;
    std::vector<int> lineStarts_{0};
    // One per line, as lineStarts; every line of a message has its level.
    std::vector<ConsoleLevel> levels_{ConsoleLevel::Info};
};

// The process's one console.
ConsoleData& Console();

}  // namespace kelvane
