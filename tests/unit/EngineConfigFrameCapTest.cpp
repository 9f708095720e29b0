/*
 * Writes a small configuration file for each case, with the required elements and perhaps a frame
 * cap, and checks the cap that is read or that the file is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "core/EngineConfig.h"
#include "serialization/TextDeserializer.h"

namespace kelvane::test {
namespace {

struct FrameCapCase {
    std::string name;
    std::string element;  // what the file holds besides the required elements
    int expected;         // the cap read, or -1 for a refused file
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of raw bytes.
void PrintTo(const FrameCapCase& c, std::ostream* out) {
    *out << c.name;
}

class EngineConfigFrameCap : public testing::TestWithParam<FrameCapCase> {};

TEST_P(EngineConfigFrameCap, IsReadFromItsOwnOptionalElement) {
    const FrameCapCase& c = GetParam();
    ScratchDir scratch;
    const auto file = scratch.Write(
        "EngineConfig.xml",
        R"(<EngineConfig><Window Name="Cap" Width="640" Height="360"/><EditorState Bool="false"/>)"
        R"(<VSYNC Bool="true"/><Fullscreen Bool="false"/>)" +
            c.element + "</EngineConfig>");
    TextDeserializer reader;
    reader.LoadFile(file.string());
    if (c.expected < 0) {
        // The file is loaded outside this check, so the refusal has to come from reading the
        // values and not from parsing the text.
        EXPECT_THROW(ReadEngineConfig(reader), ConfigError);
        return;
    }
    const EngineConfig config = ReadEngineConfig(reader);
    EXPECT_EQ(config.frameCap, c.expected);
    EXPECT_TRUE(config.vsync) << "the other elements are still read";
}

// The last argument names each test after its case. GoogleTest does not accept spaces or
// punctuation there, which is why the case names are single words.
INSTANTIATE_TEST_SUITE_P(
    Config, EngineConfigFrameCap,
    testing::Values(FrameCapCase{"AbsentMeansSixty", "", 60},
                    FrameCapCase{"ZeroMeansUncapped", R"(<FrameCap Value="0"/>)", 0},
                    FrameCapCase{"AnyRateUpToAThousand", R"(<FrameCap Value="144"/>)", 144},
                    FrameCapCase{"AboveAThousandIsRefused", R"(<FrameCap Value="5000"/>)", -1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelvane::test
