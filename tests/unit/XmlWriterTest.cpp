/*
 * Checks that documents built with TextSerializer come out as the expected XML text and as files
 * with the right values, permissions and neighbours. The round-trip tests build a tree through the
 * writer's cursor, save it to a scratch folder and walk it again with TextDeserializer. Others
 * compare the saved bytes exactly or look at the folder after a good or failed save. The death
 * test covers cursor calls that have no open element to act on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "ScratchDir.h"
#include "base/Assert.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// Values whose shortest text is easy to get wrong: repeating fractions,
// exponents, whole numbers and the extremes.
constexpr float kFloats[] = {0.016666668f,
                             1e-5f,
                             100000.f,
                             -3.0f,
                             0.1f,
                             123456.79f,
                             0.f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest()};

std::string ReadText(const std::string& path) {
    // Binary mode keeps line ends and any leading byte order mark as stored, so the exact
    // comparisons below see the real bytes. A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

fs::perms PermissionsOf(const std::string& path) {
    return fs::status(path).permissions();
}

TEST(XmlWriterTest, FloatsReadBackBitIdentical) {
    const test::ScratchDir dir;
    const std::string path = (dir.Path() / "floats.xml").string();
    TextSerializer writer;
    writer.PushChild("Floats");
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        writer.PushIndexedChild("Value", i);
        writer.WriteFloat("Float", kFloats[i]);
        // The second component is the negated value, so the table also covers negative zero and
        // both signs of the extremes.
        writer.WriteVec2("Vec2", {kFloats[i], -kFloats[i]});
        writer.Pop();
    }
    ASSERT_TRUE(writer.Save(path));

    TextDeserializer reader;
    reader.LoadFile(path);
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        SCOPED_TRACE(kFloats[i]);
        // Entering a child moves the reader's cursor down, so each round goes back to the top
        // before it looks up the next value.
        reader.Reset();
        reader.EnterChild("Floats");
        reader.EnterIndexedChild("Value", i);
        // No table entry is 1, so a read that leaves the variable alone fails the comparison.
        float scalar = 1.f;
        glm::vec2 pair{};
        reader.ReadFloat("Float", scalar);
        reader.ReadVec2("Vec2", pair);
        // Bits are compared because 0.f == -0.f is true for floats; a lost minus sign on zero
        // would pass an ordinary EXPECT_EQ.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(scalar), std::bit_cast<std::uint32_t>(kFloats[i]));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(pair.x), std::bit_cast<std::uint32_t>(kFloats[i]));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(pair.y), std::bit_cast<std::uint32_t>(-kFloats[i]));
    }
}

TEST(XmlWriterTest, DocumentReadsBackWithStructureAndValues) {
    const test::ScratchDir dir;
    const std::string path = (dir.Path() / "scene.xml").string();
    // Holds what an attribute can easily lose: outer spaces, markup characters, quotes and
    // multi-byte UTF-8. An XML parser turns a raw newline or tab in an attribute into a space, so
    // those two survive only when written as character references.
    const std::string awkward = " Tom & \"Jerry\" <3\n\t\xC3\xA9t\xC3\xA9 ";
    TextSerializer writer;
    writer.PushChild("Scene");
    // The largest 64-bit value has more digits than a double can hold, so a detour through
    // floating point would show up here.
    writer.WriteUnsigned("TotalCount", std::numeric_limits<std::uint64_t>::max());
    writer.PushIndexedChild("Entity", 7);
    writer.PushChild("Transform");
    writer.WriteFloat("Rotation", 1.f);
    // Writing the same name again must replace the first value; the reader expects 90 below, not
    // 1.
    writer.WriteFloat("Rotation", 90.f);
    writer.Pop();
    writer.PushChild("Render");
    writer.WriteInt("Layer", std::numeric_limits<int>::min());
    writer.WriteInt("Order", std::numeric_limits<int>::max());
    writer.WriteBool("Visible", true);
    writer.WriteBool("Flipped", false);
    writer.WriteString("Texture", awkward);
    // Scene, Entity and Render are still open here: Save needs no matching Pop calls.
    ASSERT_TRUE(writer.Save(path));

    TextDeserializer reader;
    reader.LoadFile(path);
    reader.EnterChild("Scene");
    std::uint64_t count = 0;
    reader.ReadUnsigned("TotalCount", count);
    EXPECT_EQ(count, std::numeric_limits<std::uint64_t>::max());
    reader.EnterIndexedChild("Entity", 7);
    // The two children are Transform and Render.
    EXPECT_EQ(reader.CountChildren(), 2u);
    reader.EnterChild("Transform");
    float rotation = 0.f;
    reader.ReadFloat("Rotation", rotation);
    EXPECT_EQ(rotation, 90.f);

    // The cursor stands inside Transform, so the path to its sibling Render is walked again from
    // the top.
    reader.Reset();
    reader.EnterChild("Scene");
    reader.EnterIndexedChild("Entity", 7);
    reader.EnterChild("Render");
    // These start at values other than the expected ones, flipped as true for instance, so a read
    // that does nothing cannot pass.
    int layer = 0;
    int order = 0;
    bool visible = false;
    bool flipped = true;
    std::string texture;
    reader.ReadInt("Layer", layer);
    reader.ReadInt("Order", order);
    reader.ReadBool("Visible", visible);
    reader.ReadBool("Flipped", flipped);
    reader.ReadString("Texture", texture);
    EXPECT_EQ(layer, std::numeric_limits<int>::min());
    EXPECT_EQ(order, std::numeric_limits<int>::max());
    EXPECT_TRUE(visible);
    EXPECT_FALSE(flipped);
    EXPECT_EQ(texture, awkward);
}

TEST(XmlWriterTest, SavesIndentedByTwoSpacesWithoutByteOrderMark) {
    const test::ScratchDir dir;
    const std::string path = (dir.Path() / "small.xml").string();
    TextSerializer writer;
    writer.PushChild("Scene");
    writer.WriteUnsigned("TotalCount", 1);
    writer.PushIndexedChild("Entity", 0);
    writer.WriteVec2("Position", {1.5f, -2.f});
    ASSERT_TRUE(writer.Save(path));
    // Pins the layout byte for byte: values are attributes of the open element, the index follows
    // the name directly (Entity0), and 1.5 and -2 appear in their shortest form, separated by one
    // space.
    EXPECT_EQ(ReadText(path),
              "<?xml version=\"1.0\"?>\n"
              "<Scene TotalCount=\"1\">\n"
              "  <Entity0 Position=\"1.5 -2\" />\n"
              "</Scene>\n");
}

TEST(XmlWriterTest, ClearStartsAnEmptyDocument) {
    const test::ScratchDir dir;
    const std::string path = (dir.Path() / "cleared.xml").string();
    TextSerializer writer;
    writer.PushChild("Old");
    writer.Clear();
    // Old was still open when Clear ran. New can only be the root element if Clear resets the
    // cursor along with the content.
    writer.PushChild("New");
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(ReadText(path), "<?xml version=\"1.0\"?>\n<New />\n");
}

TEST(XmlWriterTest, SaveReplacesAnExistingFileWhole) {
    const test::ScratchDir dir;
    // The old content is far longer than the new document, so any part of it left behind would
    // show in the text comparison.
    const std::string path = dir.Write("scene.xml", std::string(4096, 'x'));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TextSerializer writer;
    writer.PushChild("Scene");
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(ReadText(path), "<?xml version=\"1.0\"?>\n<Scene />\n");
    // The replacement must take over the mode of the file it replaces, here read and write for the
    // owner and read for the group.
    EXPECT_EQ(PermissionsOf(path),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dir.CountEntries(), 1u);
}

TEST(XmlWriterTest, NewFilesAreReadableByEveryone) {
    const test::ScratchDir dir;
    const std::string path = (dir.Path() / "new.xml").string();
    TextSerializer writer;
    writer.PushChild("Scene");
    ASSERT_TRUE(writer.Save(path));
    // A renamed file keeps its own mode, so a temporary file created for its owner alone would
    // fail here.
    EXPECT_NE(PermissionsOf(path) & fs::perms::others_read, fs::perms::none);
}

TEST(XmlWriterTest, FailedSaveReturnsFalseAndLeavesNoTemporaryFile) {
    const test::ScratchDir dir;
    const fs::path inMissingFolder = dir.Path() / "missing" / "scene.xml";
    // Renaming a file over a folder fails only after the temporary file exists.
    const fs::path overAFolder = dir.Path() / "folder";
    fs::create_directory(overAFolder);
    TextSerializer writer;
    writer.PushChild("Scene");
    EXPECT_FALSE(writer.Save(inMissingFolder.string()));
    EXPECT_FALSE(writer.Save(overAFolder.string()));
    EXPECT_TRUE(fs::is_directory(overAFolder));
    // The only entry is the folder made above: no temporary file lies beside it, and Save did not
    // create the missing parent folder.
    EXPECT_EQ(dir.CountEntries(), 1u);
}

TEST(XmlWriterDeathTest, CursorMisuseEndsTheProgram) {
    TextSerializer writer;
    // EXPECT_EXIT runs its statement in a child process, so this writer is still untouched for the
    // second check. The empty pattern accepts any error output.
    EXPECT_EXIT(writer.Pop(), testing::ExitedWithCode(kAssertionExitStatus), "");
    EXPECT_EXIT(writer.WriteInt("Layer", 1), testing::ExitedWithCode(kAssertionExitStatus), "");
}

}  // namespace
}  // namespace kelvane
