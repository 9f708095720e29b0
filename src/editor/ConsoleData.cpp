/*
 * Builds the text shown in the editor console and keeps it as one string with two parallel tables,
 * line starts and line levels. A message is stamped and formatted, then appended character by
 * character, each line feed opening a new entry in both tables. The last entry is thus the still
 * empty line that the next message fills, and the tables are never empty.
 */
#include "editor/ConsoleData.h"

#include <array>

namespace kelvane {

namespace {

const char* LevelName(ConsoleLevel level) {
    // Info leaves the switch for the shared return, so a value outside the enumerators also reads
    // "info".
    switch (level) {
        case ConsoleLevel::Warning:
            return "warning";
        case ConsoleLevel::Error:
            return "error";
        case ConsoleLevel::Info:
            break;
    }
    return "info";
}

}  // namespace

std::string FormatConsoleLine(std::string_view message, const std::tm& localTime,
                              ConsoleLevel level) {
    std::array<char, 80> stamp{};
    // The program never sets a locale, so %X is the C locale's HH:MM:SS.
    std::strftime(stamp.data(), stamp.size(), "[%m/%d/%Y %X]", &localTime);
    std::string line(stamp.data());
    line += " [CORE] [";
    line += LevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    return line;
}

void ConsoleData::AddLog(std::string_view message, ConsoleLevel level) {
    const std::time_t now = std::time(nullptr);
    // The console is written from the main thread only.
    AddLine(FormatConsoleLine(message, *std::localtime(&now), level), level);
}

void ConsoleData::AddLine(std::string_view line, ConsoleLevel level) {
    // The open last line got its level from the previous message, so it takes this one's first.
    // Adding "a\nb\n" to an empty console gives starts 0, 2, 4 and three levels.
    levels_.back() = level;
    for (const char c : line) {
        text_ += c;
        if (c == '\n') {
            lineStarts_.push_back(static_cast<int>(text_.size()));
            levels_.push_back(level);
        }
    }
}

void ConsoleData::Clear() {
    text_.clear();
    lineStarts_.assign(1, 0);
    levels_.assign(1, ConsoleLevel::Info);
}

std::string_view ConsoleData::Line(std::size_t k) const {
    const auto start = static_cast<std::size_t>(lineStarts_[k]);
    const std::size_t end = k + 1 < lineStarts_.size()
                                ? static_cast<std::size_t>(lineStarts_[k + 1]) - 1
                                : text_.size();
    return std::string_view(text_).substr(start, end - start);
}

ConsoleData& Console() {
    static ConsoleData console;
    return console;
}

}  // namespace kelvane
