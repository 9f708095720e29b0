/*
 * Loads an XML file into memory and hands out typed attribute values through a cursor, current_,
 * which is a place in the index children_ rather than a pugixml node. A load parses text_ in
 * place, so the document, the index, bookmarks and the views from ReadText all end with the next
 * load. Enter calls move the cursor down by a lookup in the index, Read calls fetch from the
 * element it stands on through RequireAttribute, and Reset or Return puts it back. Messages get
 * their position from Locate, which reads the file again.
 */
#include "serialization/TextDeserializer.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Assert.h"
#include "platform/FileRead.h"
#include "serialization/LineTable.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

// A little less than data files spend on an element.
constexpr std::size_t kBytesPerElement = 32;

// The white space that stream extraction skips in the classic locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Blanks are skipped first because number extraction skips them too, so " -5" has to be caught
// like "-5". Empty or blank text gives false.
bool StartsWithMinus(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first != std::string_view::npos && text[first] == '-';
}

// Empty text counts as a numeral, since no character fails the test; "-3" and "1.5" do not, so
// ReadName stores them as names.
bool IsNumeral(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// One of kBlanks, which are the space and '\t' .. '\r'.
constexpr auto kIsBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };

// Splits the first blank-separated word off text; empty when none is left.
// Vectors are two short words, so the letters are tested one at a time rather
// than each searched for among the blanks.
std::string_view TakeWord(std::string_view& text) {
    // For " 3 4" the word is "3" and " 4" is left. With only blanks left, start and end both reach
    // the end of text and the word is empty.
    const auto start = std::find_if_not(text.begin(), text.end(), kIsBlank);
    const auto end = std::find_if(start, text.end(), kIsBlank);
    const std::string_view word = text.substr(start - text.begin(), end - start);
    // Comes after the word is cut, because both iterators are measured from the old beginning of
    // text.
    text.remove_prefix(end - text.begin());
    return word;
}

std::string IndexedName(std::string_view name, std::uint64_t index) {
    return std::string(name) + std::to_string(index);
}

}  // namespace

// Binds the index to the still empty document, so the cursor has a node to stand on before the
// first load.
TextDeserializer::TextDeserializer() {
    children_.Reset(document_);
}

// A caller that gets control back has a parsed document with the cursor on it, since the failure
// report does not return.
void TextDeserializer::LoadFile(const std::string& path) {
    const pugi::xml_parse_result result = Load(path);
    if (!result) {
        ReportLoadFailure(result);
    }
}

// After false the previous content is gone too: Load empties the document before it tries to read.
bool TextDeserializer::LoadIfPresent(const std::string& path) {
    const pugi::xml_parse_result result = Load(path);
    if (result) {
        return true;
    }
    if (result.status == pugi::status_file_not_found) {
        return false;
    }
    throw TextParseException(FailureMessage(result));
}

// Shared by both public loads, which differ only in how they treat a failed result. Old state is
// dropped first, so a failure leaves an empty document with the cursor on it.
pugi::xml_parse_result TextDeserializer::Load(const std::string& path) {
    fileName_ = path;
    // The old nodes point into text_, so the document is emptied before that buffer is freed.
    document_.reset();
    children_.Reset(document_);
    current_ = ChildIndex::kDocument;

    text_.reset();
    readFailure_.clear();
    pugi::xml_parse_result result;
    platform::FileBytes bytes;
    try {
        bytes = platform::ReadFileBytes(path);
    } catch (const platform::FileReadError& failure) {
        if (failure.Missing()) {
            result.status = pugi::status_file_not_found;
        } else {
            // status_io_error carries no detail, so the reader's own words are kept for the
            // message.
            readFailure_ = failure.what();
            result.status = pugi::status_io_error;
        }
        return result;
    }
    // The member takes ownership because names and values stay in this buffer after an in-place
    // parse; a local buffer would leave them dangling.
    text_ = std::move(bytes.data);
    // Serves as the parse length and as the measure for the index: 3200 bytes make room for 100
    // elements.
    const std::size_t size = bytes.size;
    result = document_.load_buffer_inplace(text_.get(), size);
    if (!result) {
        // A failed parse keeps the part read so far; a half file is no file.
        document_.reset();
        return result;
    }
    // Data files spend some 35 bytes on an element and loaders walk to
    // nearly all of them, so room is made for about that many at once.
    children_.Reset(document_, size / kBytesPerElement);
    return result;
}

// A read failure wins over the parse result, whose offset says nothing when no byte reached the
// parser.
std::string TextDeserializer::FailureMessage(const pugi::xml_parse_result& result) const {
    if (!readFailure_.empty()) {
        return readFailure_;
    }
    const TextPosition at = PositionOf(static_cast<std::size_t>(result.offset));
    return "Unable to parse XML file '" + fileName_ + "': " + result.description() + " in line " +
           std::to_string(at.line) + ", column " + std::to_string(at.column);
}

void TextDeserializer::ReportLoadFailure(const pugi::xml_parse_result& result) const {
    const TextPosition at = PositionOf(static_cast<std::size_t>(result.offset));
    std::cout << "Unable to parse XML file '" << fileName_ << ":\n"
              << result.description() << " in line " << at.line << ", column " << at.column << "\n";
    // The parser's word for a file that is there but does not read is no
    // reason; the reader's is.
    if (!readFailure_.empty()) {
        std::cout << readFailure_ << "\n";
    }
    // Gets the text out before the assert ends the program.
    std::cout << std::flush;
    FatalAssert("Line 39 in TextDeserializer, Trying to load a non-existent file.");
}

void TextDeserializer::EnterIndexedChild(std::string_view name, std::uint64_t index) {
    EnterChild(IndexedName(name, index));
}

// The cursor moves only after the child is found, so a throw leaves it on the parent, which the
// message names.
void TextDeserializer::EnterChild(std::string_view name) {
    const ChildIndex::Place child = children_.Find(current_, name);
    if (child == ChildIndex::kNowhere) {
        throw TextParseException("Missing element '" + std::string(name) + "' in " +
                                 Locate(Current()));
    }
    current_ = child;
}

bool TextDeserializer::TryEnterIndexedChild(std::string_view name, std::uint64_t index) {
    return TryEnterChild(IndexedName(name, index));
}

bool TextDeserializer::TryEnterChild(std::string_view name) {
    const ChildIndex::Place child = children_.Find(current_, name);
    if (child == ChildIndex::kNowhere) {
        return false;
    }
    current_ = child;
    return true;
}

// Counts direct children only: an element holding B and C, with D inside C, gives 2.
std::size_t TextDeserializer::CountChildren() {
    std::size_t count = 0;
    for (pugi::xml_node child : Current().children()) {
        count += child.type() != pugi::node_comment ? 1 : 0;
    }
    return count;
}

// Words after the second are ignored, so "1 2 3" reads as (1, 2), while "1,2" is a single word and
// throws.
void TextDeserializer::ReadVec2(const char* attribute, glm::vec2& out) {
    const char* text = RequireAttribute(attribute);
    std::string_view rest = text;
    const std::string_view x = TakeWord(rest);
    const std::string_view y = TakeWord(rest);
    if (y.empty()) {
        throw TextParseException("Expected two numbers in '" + std::string(text) +
                                 "' for attribute " + LocateValue(attribute));
    }
    // Both components are converted before the assignment, so a throw leaves out as it was.
    out = {VectorComponent(x, attribute), VectorComponent(y, attribute)};
}

float TextDeserializer::VectorComponent(std::string_view word, const char* attribute) const {
    // std::invalid_argument and std::out_of_range both derive from std::logic_error, so one
    // handler covers "abc" and "1e99". A word that merely starts with a number passes: "12px"
    // gives 12.
    try {
        return NumberText::Stof(word);
    } catch (const std::logic_error&) {
        // std::stof's own message is only its name.
        throw TextParseException("Value '" + std::string(word) + "' is not a number in attribute " +
                                 LocateValue(attribute));
    }
}

// Only a missing attribute throws; text without a number gives 0.
void TextDeserializer::ReadFloat(const char* attribute, float& out) {
    out = numbers_.ExtractFloat(RequireAttribute(attribute));
}

void TextDeserializer::ReadUnsigned(const char* attribute, std::uint64_t& out) {
    const char* text = RequireAttribute(attribute);
    // Extraction would wrap "-5" to 2^64 - 5, which as a count or an id
    // exhausts the id range or never ends a loop.
    if (StartsWithMinus(text)) {
        throw TextParseException("Negative value '" + std::string(text) + "' for attribute " +
                                 LocateValue(attribute));
    }
    out = numbers_.ExtractUnsigned(text);
}

void TextDeserializer::ReadInt(const char* attribute, int& out) {
    out = numbers_.ExtractInt(RequireAttribute(attribute));
}

// The match is exact: "True", "1" and " true" all read as false, without an error.
void TextDeserializer::ReadBool(const char* attribute, bool& out) {
    out = std::string_view(RequireAttribute(attribute)) == "true";
}

void TextDeserializer::ReadName(const char* attribute, std::string& out) {
    const std::string_view text = RequireAttribute(attribute);
    if (!IsNumeral(text)) {
        out = text;
    }
}

void TextDeserializer::ReadString(const char* attribute, std::string& out) {
    out = RequireAttribute(attribute);
}

bool TextDeserializer::HasAttribute(const char* attribute) const {
    return static_cast<bool>(Current().attribute(attribute));
}

std::string_view TextDeserializer::ReadText(const char* attribute) const {
    return RequireAttribute(attribute);
}

TextDeserializer::Bookmark TextDeserializer::Mark() const {
    Bookmark bookmark;
    bookmark.place_ = current_;
    return bookmark;
}

std::vector<TextDeserializer::Bookmark> TextDeserializer::MarkIndexedChildren(std::string_view name,
                                                                              std::uint64_t count) {
    const std::vector<ChildIndex::Place> places = children_.FindNumbered(current_, name, count);
    // The list is taken to stop at the first gap, so its length is the number of the missing
    // child: two places found of three asked for names index 2.
    if (places.size() < count) {
        throw TextParseException("Missing element '" + IndexedName(name, places.size()) + "' in " +
                                 Locate(Current()));
    }
    // Marks keep the numbering, so marks[3] belongs to the child numbered 3.
    std::vector<Bookmark> marks(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        marks[i].place_ = places[i];
    }
    return marks;
}

// Leaves the document loaded, so bookmarks still hold.
void TextDeserializer::Reset() {
    current_ = ChildIndex::kDocument;
}

// The pointer refers to the document's own storage and ends with the next load; callers that keep
// the value copy it.
const char* TextDeserializer::RequireAttribute(const char* attribute) const {
    const pugi::xml_attribute found = Current().attribute(attribute);
    if (!found) {
        throw TextParseException(std::string("Missing attribute '") + attribute + "' for " +
                                 Locate(Current()));
    }
    return found.value();
}

// The document has no name or tag to point at, so it gets its own wording.
std::string TextDeserializer::Locate(pugi::xml_node node) const {
    const std::string file = "in file '" + fileName_ + "'";
    if (node.type() == pugi::node_document) {
        return "the document " + file;
    }
    const TextPosition at = PositionOf(static_cast<std::size_t>(node.offset_debug()));
    return "element '" + std::string(node.name()) + "' in line " + std::to_string(at.line) +
           ", column " + std::to_string(at.column) + " " + file;
}

TextPosition TextDeserializer::PositionOf(std::size_t offset) const {
    try {
        return LineTable(platform::ReadFileBytes(fileName_).View()).PositionOf(offset);
    } catch (const platform::FileReadError&) {
        return LineTable().PositionOf(offset);
    }
}

// Describes the element under the cursor, so it has to be called before the cursor moves.
std::string TextDeserializer::LocateValue(const char* attribute) const {
    return std::string("'") + attribute + "' for " + Locate(Current());
}

}  // namespace kelvane
