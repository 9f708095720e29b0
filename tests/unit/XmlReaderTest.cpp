/*
 * Checks the XML reader, a cursor that enters named children of a loaded document and reads the
 * attributes of the element it stands on. Tests walk down from the document, read into a variable
 * and compare the value or the exact error text. Reset returns to the document, Mark and Return to
 * a chosen element. Fixed data files serve the value and error cases. Documents with many siblings
 * are written to a scratch folder, and there the rule under test is that the first child of a name
 * wins, however the lookup is done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "base/Assert.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

const std::string kReaderFile = (test::TestDataFolder() / "xml/reader.xml").string();
const std::string kMalformedFile = (test::TestDataFolder() / "xml/malformed.xml").string();
// This path must stay without a file: the tests use it to see how a missing one is reported.
const std::string kAbsentFile = (test::TestDataFolder() / "xml/absent.xml").string();
const std::string kFolder = (test::TestDataFolder() / "xml").string();

// Runs statement and returns the message of the TextParseException it throws.
template <typename Statement>
std::string ParseErrorOf(Statement statement) {
    // Other exception types are not caught and fail the test by themselves. If nothing is thrown,
    // the returned text shows that in the failed comparison.
    try {
        statement();
    } catch (const TextParseException& error) {
        return error.what();
    }
    return "no TextParseException";
}

class XmlReaderTest : public testing::Test {
protected:
    // Tests start with the cursor on Scene, so they enter its children directly and must enter it
    // again after a Reset.
    void SetUp() override {
        reader_.LoadFile(kReaderFile);
        reader_.EnterChild("Scene");
    }

    TextDeserializer reader_;
};

TEST_F(XmlReaderTest, NumbersReadLikeStreamExtraction) {
    struct Case {
        const char* attribute;
        int asInt;
        std::uint64_t asUnsigned;
        float asFloat;
    };
    // A word without digits gives zero and no error, as a failed stream extraction does. Vec2 is
    // stricter and throws on such text.
    const Case cases[] = {
        {"Plain", 1600, 1600, 1600.f},
        {"Px", 1600, 1600, 1600.f},
        {"Word", 0, 0, 0.f},
    };
    reader_.EnterChild("Numbers");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // The starting values differ from the expected results, so a read that leaves its variable
        // alone fails the test.
        int asInt = -1;
        std::uint64_t asUnsigned = 1;
        float asFloat = -1.f;
        reader_.ReadInt(c.attribute, asInt);
        reader_.ReadUnsigned(c.attribute, asUnsigned);
        reader_.ReadFloat(c.attribute, asFloat);
        EXPECT_EQ(asInt, c.asInt);
        EXPECT_EQ(asUnsigned, c.asUnsigned);
        EXPECT_EQ(asFloat, c.asFloat);
    }
}

TEST_F(XmlReaderTest, UnsignedRejectsNegativeValues) {
    reader_.EnterChild("Numbers");
    std::uint64_t out = 0;
    // An unsigned stream extraction would wrap a negative number round to a huge one, so the
    // reader refuses it. The message carries the value, attribute, element, position and file.
    EXPECT_EQ(ParseErrorOf([&] { reader_.ReadUnsigned("Negative", out); }),
              "Negative value '-5' for attribute 'Negative' for element 'Numbers' in line 8, "
              "column 6 in file '" +
                  kReaderFile + "'");
    EXPECT_THROW(reader_.ReadUnsigned("BlankNegative", out), TextParseException);
    // A refused value leaves the caller's variable as it was.
    EXPECT_EQ(out, 0u);
}

TEST_F(XmlReaderTest, BoolIsTrueOnlyForLowerCaseTrue) {
    const std::pair<const char*, bool> cases[] = {
        {"Exact", true}, {"Upper", false}, {"Title", false}, {"One", false}};
    reader_.EnterChild("Flags");
    for (const auto& [attribute, expected] : cases) {
        // Starting from the opposite value makes sure that the read writes its result, false
        // included.
        bool out = !expected;
        reader_.ReadBool(attribute, out);
        EXPECT_EQ(out, expected) << attribute;
    }
}

TEST_F(XmlReaderTest, NameIgnoresEmptyAndNumericValues) {
    reader_.EnterChild("Names");
    // The value survives the two reads that follow, which shows that an ignored name leaves the
    // variable alone and does not throw.
    std::string out = "kept";
    reader_.ReadName("Numeral", out);
    EXPECT_EQ(out, "kept");
    reader_.ReadName("Empty", out);
    EXPECT_EQ(out, "kept");
    reader_.ReadName("Word", out);
    // Digits are fine within a name; a value that is nothing but a number is what gets ignored.
    EXPECT_EQ(out, "Hero42");
}

TEST_F(XmlReaderTest, Vec2ReadsTwoBlankSeparatedNumbers) {
    reader_.EnterIndexedChild("Entity", 0);
    reader_.EnterChild("Transform");
    glm::vec2 position{};
    reader_.ReadVec2("Position", position);
    EXPECT_EQ(position, glm::vec2(12.5f, -3.f));
    std::string text;
    // The same attribute read as text keeps its three blanks, so the vector read must accept a run
    // of them between the numbers.
    reader_.ReadString("Position", text);
    EXPECT_EQ(text, "12.5   -3");
}

TEST_F(XmlReaderTest, Vec2RejectsMalformedValues) {
    reader_.EnterChild("Vectors");
    glm::vec2 out{};
    // A single number is an error and is not filled up with a default for the second component.
    EXPECT_EQ(ParseErrorOf([&] { reader_.ReadVec2("OneNumber", out); }),
              "Expected two numbers in '1' for attribute 'OneNumber' for element 'Vectors' in "
              "line 11, column 6 in file '" +
                  kReaderFile + "'");
    EXPECT_THROW(reader_.ReadVec2("Blank", out), TextParseException);
    // Never the conversion's own bare "stof".
    EXPECT_EQ(ParseErrorOf([&] { reader_.ReadVec2("LeadingWord", out); }),
              "Value 'x' is not a number in attribute 'LeadingWord' for element 'Vectors' in "
              "line 11, column 6 in file '" +
                  kReaderFile + "'");
    // A number that a float cannot hold must come out as the reader's own exception, not as the
    // out-of-range error of the conversion.
    EXPECT_THROW(reader_.ReadVec2("TooLarge", out), TextParseException);
}

TEST_F(XmlReaderTest, MissingAttributeNamesElementPositionAndFile) {
    reader_.EnterIndexedChild("Entity", 0);
    reader_.EnterChild("Transform");
    float out = 0.f;
    EXPECT_EQ(ParseErrorOf([&] { reader_.ReadFloat("Scale", out); }),
              "Missing attribute 'Scale' for element 'Transform' in line 4, column 10 in file '" +
                  kReaderFile + "'");
}

TEST_F(XmlReaderTest, EnteringAMissingChildNamesParentAndFile) {
    // A missing child has no position of its own, so the message gives that of its parent.
    EXPECT_EQ(ParseErrorOf([&] { reader_.EnterIndexedChild("Entity", 12); }),
              "Missing element 'Entity12' in element 'Scene' in line 2, column 2 in file '" +
                  kReaderFile + "'");
    // After Reset the cursor is on the document, which has neither a name nor a position. The
    // message therefore uses a different wording.
    reader_.Reset();
    EXPECT_EQ(ParseErrorOf([&] { reader_.EnterChild("Level"); }),
              "Missing element 'Level' in the document in file '" + kReaderFile + "'");
}

TEST_F(XmlReaderTest, IndexedChildAppendsTheIndexToTheName) {
    // The index becomes part of the name, here "Entity10"; it is not a position among the
    // children.
    reader_.EnterIndexedChild("Entity", 10);
    std::string marker;
    reader_.ReadString("Marker", marker);
    EXPECT_EQ(marker, "ten");
}

TEST_F(XmlReaderTest, TryEnterLeavesTheCursorWhenTheChildIsMissing) {
    EXPECT_TRUE(reader_.TryEnterIndexedChild("Entity", 0));
    // A failed try must not move the cursor. The second one fails because Entity1 would have to be
    // a child of Entity0, and the cursor is still there.
    EXPECT_FALSE(reader_.TryEnterChild("Physics"));
    EXPECT_FALSE(reader_.TryEnterIndexedChild("Entity", 1));
    EXPECT_EQ(reader_.ElementName(), "Entity0");
    // This works only from Entity0, so it confirms that the failed tries left the cursor in place.
    EXPECT_TRUE(reader_.TryEnterChild("EntityType"));
    std::string type;
    reader_.ReadString("Type", type);
    EXPECT_EQ(type, "Player");
}

TEST_F(XmlReaderTest, ResetReturnsToTheDocument) {
    reader_.EnterIndexedChild("Entity", 0);
    reader_.EnterChild("Transform");
    reader_.Reset();
    // The empty name is how the document itself can be told from an element.
    EXPECT_EQ(reader_.ElementName(), "");
    reader_.EnterChild("Scene");
    std::uint64_t count = 0;
    reader_.ReadUnsigned("TotalCount", count);
    EXPECT_EQ(count, 2u);
}

TEST_F(XmlReaderTest, CountChildrenCountsTextButNotComments) {
    reader_.EnterChild("Mixed");
    // Code that walks the children by this count has to expect text nodes among them, while
    // comments are skipped.
    EXPECT_EQ(reader_.CountChildren(), 3u);
}

// Redirects std::cout into the death test's stderr, which EXPECT_EXIT matches.
void LoadShowingOutput(const std::string& path) {
    // EXPECT_EXIT runs this in a child process, so the redirection does not reach the other tests
    // and needs no undoing.
    std::cout.rdbuf(std::cerr.rdbuf());
    TextDeserializer().LoadFile(path);
}

TEST(XmlReaderDeathTest, MalformedFileReportsWhereParsingStopped) {
    // LoadFile ends the process for a broken file, unlike LoadIfPresent, which throws. That is why
    // a death test is needed here.
    EXPECT_EXIT(LoadShowingOutput(kMalformedFile), testing::ExitedWithCode(kAssertionExitStatus),
                "Unable to parse XML file '" + kMalformedFile +
                    ":\nStart-end tags mismatch in line 5, column 7\n");
}

TEST(XmlReaderDeathTest, MissingFileReportsFileNotFound) {
    EXPECT_EXIT(
        LoadShowingOutput(kAbsentFile), testing::ExitedWithCode(kAssertionExitStatus),
        "Unable to parse XML file '" + kAbsentFile + ":\nFile was not found in line 1, column 1\n");
}

// Only a file that is not there is "no file": one that is there and does
// not read or parse is an error naming it, where it stops when it can.
TEST(XmlReaderOptionalTest, LoadIfPresentIsFalseOnlyForAMissingFileAndKeepsNoOldOrPartialTree) {
    // One reader serves the three cases, so a tree left over from an earlier load would be
    // noticed.
    TextDeserializer reader;
    struct Case {
        // A reference is enough because the paths are constants of this file and outlive the
        // table.
        const std::string& path;
        const char* why;  // empty: quietly absent
    };
    for (const Case& file : {Case{kAbsentFile, ""}, Case{kMalformedFile, "in line 5, column 7"},
                             Case{kFolder, "it is a folder"}}) {
        // A good file is loaded first in each pass, so that there is an old tree with a Scene for
        // the failed load to drop.
        ASSERT_TRUE(reader.LoadIfPresent(kReaderFile));
        std::ostringstream output;
        // The console is captured to show that the reader prints nothing. The old buffer has to be
        // restored before the local stream is destroyed, which is why the catch lies inside this
        // section.
        std::streambuf* console = std::cout.rdbuf(output.rdbuf());
        try {
            EXPECT_FALSE(reader.LoadIfPresent(file.path)) << file.path;
            // Reached when nothing was thrown, which is right for the absent file alone: its
            // reason is empty.
            EXPECT_STREQ(file.why, "") << file.path << " was taken for a missing file";
        } catch (const TextParseException& broken) {
            const std::string message = broken.what();
            EXPECT_NE(message.find(file.path), std::string::npos) << message;
            EXPECT_NE(message.find(file.why), std::string::npos) << message;
            // Reached after a throw, where an empty reason means that a missing file was treated
            // as broken.
            EXPECT_STRNE(file.why, "") << message;
        }
        std::cout.rdbuf(console);
        EXPECT_EQ(output.str(), "");
        // The reader names the file it tried last, even though that load gave no tree.
        EXPECT_EQ(reader.FileName(), file.path);
        EXPECT_FALSE(reader.TryEnterChild("Scene")) << file.path;
    }
}

// A root with many children, so that lookups go through the name index: the
// same names under two parents, a name given twice, and files of different
// layouts loaded one after the other.
std::string Items(const std::string& owner) {
    std::string items;
    for (int i = 0; i < 30; ++i) {
        // The owner text makes elements of the same name distinguishable: Item25 of "one" carries
        // "one25".
        items += "<Item" + std::to_string(i) + " Owner='" + owner + std::to_string(i) + "'/>";
    }
    return items;
}

std::string WideScene(const std::string& owner, int padding) {
    // The padding moves the later children along, so positions remembered from a file without it
    // would point at the wrong ones.
    std::string pads;
    for (int i = 0; i < padding; ++i) {
        pads += "<Pad/>";
    }
    // The same item names appear under Wide and again under Inner, where the owner starts with
    // "inner". A lookup that mixes up parents therefore returns a visibly wrong value.
    return "<Wide>" + pads + Items(owner) + "<Dup Order='first'/><Dup Order='second'/><Inner>" +
           Items("inner " + owner) + "</Inner></Wide>";
}

TEST(XmlReaderWideTest, LookupsAmongManySiblingsKeepFirstMatchPerParentAndFile) {
    const test::ScratchDir dir;
    TextDeserializer reader;
    // The second file has three padding elements and another owner, and it is loaded into the same
    // reader, so leftovers of the first would show.
    const std::pair<std::string, int> files[] = {{"one", 0}, {"two", 3}};
    for (const auto& [owner, padding] : files) {
        SCOPED_TRACE(owner);
        reader.LoadFile(dir.Write(owner + ".xml", WideScene(owner, padding)));
        std::string value;
        reader.EnterChild("Wide");
        reader.EnterIndexedChild("Item", 25);
        reader.ReadString("Owner", value);
        EXPECT_EQ(value, owner + "25");

        reader.Reset();
        reader.EnterChild("Wide");
        // A name that is not there must not disturb the lookups after it, so it is asked for
        // before Dup.
        EXPECT_FALSE(reader.TryEnterChild("Nothing"));
        // Asking twice checks that a repeated lookup does not move on to the second Dup.
        for (int again = 0; again < 2; ++again) {
            reader.EnterChild("Dup");
            reader.ReadString("Order", value);
            EXPECT_EQ(value, "first");
            reader.Reset();
            reader.EnterChild("Wide");
        }

        reader.Reset();
        reader.EnterChild("Wide");
        reader.EnterChild("Inner");
        reader.EnterIndexedChild("Item", 25);
        reader.ReadString("Owner", value);
        // The same item directly under Wide holds the owner without "inner", so this value proves
        // that the lookup stayed within Inner.
        EXPECT_EQ(value, "inner " + owner + "25");
    }
}

// Loaders read a wide parent's children in file order, so that order is the
// one to get right: with comments between siblings, with a jump back, and
// with a later sibling repeating an earlier one's name.
TEST(XmlReaderWideTest, LookupsInFileOrderFindTheFirstChildOfEachName) {
    const test::ScratchDir dir;
    std::string wide = "<Wide>";
    for (int i = 0; i < 20; ++i) {
        wide += "<Item" + std::to_string(i) + " Owner='first" + std::to_string(i) + "'/><!-- c -->";
    }
    // The repeated Item3 lies behind Item19, and Item20 behind that repeat. Searching on from the
    // last hit would meet the wrong Item3 first.
    wide += "<Item3 Owner='second3'/><Item20 Owner='first20'/></Wide>";
    TextDeserializer reader;
    reader.LoadFile(dir.Write("wide.xml", wide));
    reader.EnterChild("Wide");
    const auto wideMark = reader.Mark();
    std::string value;
    // The order starts as a loader would read, jumps ahead to 19 and goes back to 3, where
    // "second3" is the nearer match but "first3" the right one. It then goes to the last child and
    // back into the middle.
    for (const int item : {0, 1, 2, 3, 4, 5, 19, 3, 20, 10, 11}) {
        SCOPED_TRACE(item);
        // Entering an item moves the cursor into it, so the parent has to be restored before the
        // next sibling can be looked up.
        reader.Return(wideMark);
        reader.EnterIndexedChild("Item", static_cast<std::uint64_t>(item));
        reader.ReadString("Owner", value);
        EXPECT_EQ(value, "first" + std::to_string(item));
    }
}

// Marking numbered children finds what entering each would: the first of its
// name, whatever the siblings around and between them.
TEST(XmlReaderWideTest, MarkedNumberedChildrenAreTheOnesEnteringFinds) {
    // The layouts share one expectation: items 0 to 2 carry "first" and their number, while later
    // repeats carry "second".
    struct Layout {
        const char* what;
        std::string children;
    };
    // Twenty items where three are asked for, so this layout also has numbered siblings that must
    // be left out.
    std::string many;
    for (int i = 0; i < 20; ++i) {
        many += "<Item" + std::to_string(i) + " Owner='first" + std::to_string(i) + "'/>";
    }
    const Layout layouts[] = {
        {"in order among others",
         "<Count Value='3'/><Item0 Owner='first0'/><!-- c -->"
         "<Item1 Owner='first1'/><Other/><Item2 Owner='first2'/>"},
        {"out of order", "<Item2 Owner='first2'/><Item0 Owner='first0'/><Item1 Owner='first1'/>"},
        {"a number given twice",
         "<Item0 Owner='first0'/><Item0 Owner='second0'/>"
         "<Item1 Owner='first1'/><Item2 Owner='first2'/>"},
        {"a later number first",
         "<Item0 Owner='first0'/><Item2 Owner='first2'/>"
         "<Item1 Owner='first1'/><Item2 Owner='second2'/>"},
        {"many, then a repeat", many + "<Item1 Owner='second1'/>"},
    };
    const test::ScratchDir dir;
    TextDeserializer reader;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        // The file name is the same for each layout, so the reader must take its contents anew on
        // every load.
        reader.LoadFile(dir.Write("numbered.xml", "<Wide>" + layout.children + "</Wide>"));
        reader.EnterChild("Wide");
        const auto marks = reader.MarkIndexedChildren("Item", 3);
        EXPECT_EQ(reader.ElementName(), "Wide") << "the cursor stays";
        ASSERT_EQ(marks.size(), 3u);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // A mark leads straight to its element, so there is no need to go back to the parent
            // in between.
            reader.Return(marks[i]);
            std::string owner;
            reader.ReadString("Owner", owner);
            EXPECT_EQ(owner, "first" + std::to_string(i));
        }
    }
}

TEST(XmlReaderWideTest, MarkingNumberedChildrenNamesTheFirstMissingOne) {
    const test::ScratchDir dir;
    TextDeserializer reader;
    const std::string path = dir.Write("gap.xml", "<Wide>\n  <Item0/><Item2/><Item3/>\n</Wide>");
    reader.LoadFile(path);
    reader.EnterChild("Wide");
    EXPECT_EQ(
        ParseErrorOf([&] { reader.MarkIndexedChildren("Item", 4); }),
        "Missing element 'Item1' in element 'Wide' in line 1, column 2 in file '" + path + "'");
    // Asking for no children gives an empty list and is not an error.
    EXPECT_TRUE(reader.MarkIndexedChildren("Item", 0).empty());
}

// A wide parent asked for many names is hashed; the first child of a name
// must still win over a later one, and a missing name stay missing.
TEST(XmlReaderWideTest, RepeatedLookupsInAWideParentKeepTheFirstOfEachName) {
    const test::ScratchDir dir;
    TextDeserializer reader;
    // Thirty items, two Dup elements and Inner make a parent wide enough for the name index.
    reader.LoadFile(dir.Write("wide.xml", WideScene("one", 0)));
    reader.EnterChild("Wide");
    const auto wideMark = reader.Mark();
    std::string value;
    // The answers must be the same in the first round and the last, whether or not the index has
    // been built by then. A found and a missing name take turns, so both are asked for repeatedly.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        reader.Return(wideMark);
        reader.EnterChild("Dup");
        reader.ReadString("Order", value);
        EXPECT_EQ(value, "first");
        reader.Return(wideMark);
        EXPECT_FALSE(reader.TryEnterChild("Nothing"));
    }
}

}  // namespace
}  // namespace kelvane
