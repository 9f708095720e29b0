/*
 * Checks the text that the console and the profiler show: stamped log lines, the index of line
 * starts, and rows of padded numbers.
 */
#include <gtest/gtest.h>

#include "editor/ConsoleData.h"
#include "editor/ProfilerRows.h"

using namespace kelvane;

namespace {

std::tm FifthOfMarch() {
    std::tm time{};
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 14;
    time.tm_min = 3;
    time.tm_sec = 7;
    return time;
}

TEST(ConsoleData, StampsEachLineAndKeepsPercentSigns) {
    EXPECT_EQ(FormatConsoleLine("New scene created.", FifthOfMarch()),
              "[03/05/2024 14:03:07] [CORE] [info] New scene created.\n");
    // The message is data and not a format string, so %s comes out unchanged.
    EXPECT_EQ(FormatConsoleLine("100%s done", FifthOfMarch()),
              "[03/05/2024 14:03:07] [CORE] [info] 100%s done\n");
}

TEST(ConsoleData, KeepsLineStartsAcrossClear) {
    ConsoleData console;
    console.AddLine("first\n");
    console.AddLine("second\n");
    // With their newlines the lines have 6 and 7 characters, so the next one would start at 13.
    EXPECT_EQ(console.LineStarts(), (std::vector<int>{0, 6, 13}));
    EXPECT_EQ(console.Line(1), "second");
    console.Clear();
    console.AddLog("only");
    ASSERT_EQ(console.LineStarts().size(), 2u);
    // No time is passed in, so only the text after the stamp is compared.
    EXPECT_TRUE(console.Line(0).ends_with("[CORE] [info] only"));
    EXPECT_EQ(console.Line(1), "");
}

TEST(ProfilerRows, PadNumbersBelowTenWithAZero) {
    struct Row {
        float elapsed;
        float total;
        const char* expected;
    };
    // The percentage is elapsed / total * 100: 12.5 of 200 gives 6.25, printed as 06.25.
    const Row rows[] = {
        {5.25f, 21.0f, " 05.25ms  25.00  Render"},
        {15.75f, 21.0f, " 15.75ms  75.00  Render"},
        {12.5f, 200.0f, " 12.50ms  06.25  Render"},
        {0.0f, 1.0f, " 00.00ms  00.00  Render"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatProfilerRow(row.elapsed, row.elapsed / row.total * 100.0f, "Render"),
                  row.expected);
    }
}

}  // namespace
