#pragma once

#include <string_view>

namespace kelvane {

// An enumerated record field as files name it: the name of each value, the
// value of each name, and what other text reads as.
struct NameTable {
    std::string_view (*name)(int value);
    int (*value)(std::string_view name);
    // Values 0 .. count - 1 have names.
    int count;
    // Whether other text is a kind of its own ("any other enemy"), rather
    // than a misspelling that reads as some named value or as none.
    bool open;
    // What the names name, for messages: "weapon".
    const char* what;

    // Whether a file may hold this text: one of the names, or any text when
    // the table is open.
    bool Knows(std::string_view text) const;
};

extern const NameTable kEntityTypeNames;
extern const NameTable kEntityStateNames;
extern const NameTable kWeaponNames;
extern const NameTable kEnemyKindNames;
extern const NameTable kInteractableKindNames;
extern const NameTable kBoundingBoxKindNames;
extern const NameTable kFontKindNames;

}  // namespace kelvane
