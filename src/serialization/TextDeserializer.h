#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/ChildIndex.h"
#include "serialization/IDeserializer.h"
#include "serialization/NumberText.h"

namespace kelvane {

struct TextPosition;

// Reads XML data files, where values live in attributes and elements only
// give structure. A missing element or attribute, or a value of the wrong
// form, throws TextParseException naming the element, line, column and file.
class TextDeserializer final : public IDeserializer {
public:
    // A place in the loaded document to come back to, so that a loader that
    // reads many values under one element need not walk down from the root
    // for each of them. Valid until the next load.
    class Bookmark {
        friend class TextDeserializer;
        ChildIndex::Place place_ = ChildIndex::kDocument;
    };

    TextDeserializer();

    void LoadFile(const std::string& path) override;
    // Loads an optional file: false when there is none. A file that is there
    // but does not read or parse (a folder in its place, a cut-off file)
    // throws TextParseException naming it, and the position where it can.
    bool LoadIfPresent(const std::string& path);

    void EnterIndexedChild(std::string_view name, std::uint64_t index) override;
    void EnterChild(std::string_view name) override;
    bool TryEnterIndexedChild(std::string_view name, std::uint64_t index) override;
    bool TryEnterChild(std::string_view name) override;
    std::size_t CountChildren() override;

    void ReadVec2(const char* attribute, glm::vec2& out) override;
    void ReadFloat(const char* attribute, float& out) override;
    void ReadUnsigned(const char* attribute, std::uint64_t& out) override;
    void ReadInt(const char* attribute, int& out) override;
    void ReadBool(const char* attribute, bool& out) override;
    void ReadName(const char* attribute, std::string& out) override;
    void ReadString(const char* attribute, std::string& out) override;
    // Whether the element the cursor stands on has the attribute, for
    // attributes a file may leave out.
    bool HasAttribute(const char* attribute) const;
    // The same text without a copy, valid until the next load.
    std::string_view ReadText(const char* attribute) const;

    void Reset() override;

    Bookmark Mark() const;
    // Marks the children name0 .. name(count - 1) of the element the cursor
    // stands on, each the one EnterIndexedChild would enter, and throws as
    // it does for the first that is missing. The cursor stays.
    std::vector<Bookmark> MarkIndexedChildren(std::string_view name, std::uint64_t count);
    // Of the children MarkIndexedChildren marks, the names that more than
    // one child carries; only the first of each is marked.
    std::vector<std::string> RepeatedIndexedChildren(std::string_view name, std::uint64_t count) {
        return children_.RepeatedNumbered(current_, name, count);
    }
    void Return(Bookmark bookmark) { current_ = bookmark.place_; }

    // The path given to the last load.
    const std::string& FileName() const { return fileName_; }
    // Empty while the cursor is on the document.
    std::string_view ElementName() const { return children_.Name(current_); }

private:
    pugi::xml_parse_result Load(const std::string& path);
    // Why the last load failed: what kept the file from being read, or the
    // parse error with its line and column.
    std::string FailureMessage(const pugi::xml_parse_result& result) const;
    [[noreturn]] void ReportLoadFailure(const pugi::xml_parse_result& result) const;

    const char* RequireAttribute(const char* attribute) const;
    // One number of a vector value; a word that is none, or is out of the
    // float range, throws naming the attribute and its place.
    float VectorComponent(std::string_view word, const char* attribute) const;

    // "element 'E' in line L, column C in file 'F'", or "the document in file 'F'".
    std::string Locate(pugi::xml_node node) const;
    pugi::xml_node Current() const { return children_.Node(current_); }
    std::string LocateValue(const char* attribute) const;
    // The line and column of a byte of the loaded file. Parsing in place
    // rewrites line breaks, and they matter only to a message, so the file
    // is read again for one rather than measured on every load.
    TextPosition PositionOf(std::size_t offset) const;

    std::string fileName_;
    std::string readFailure_;       // why a file that is there did not read
    std::unique_ptr<char[]> text_;  // parsed in place, so it lives as long as document_
    pugi::xml_document document_;
    ChildIndex children_;
    ChildIndex::Place current_ = ChildIndex::kDocument;
    NumberText numbers_;
};

}  // namespace kelvane
