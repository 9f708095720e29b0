/*
 * Builds the tables that translate enumerated fields to and from their text in files. Each table
 * pairs a value-to-name function with its reverse, and where no reverse exists elsewhere ValueOf
 * makes one by searching the names. NameTable::Knows uses both directions to tell a real name from
 * text that merely fell back to some value.
 */
#include "format/NameTables.h"

#include "ecs/components/Enums.h"

namespace kelvane {
namespace {

// The value named `name` among the values with names, or `fallback`.
template <std::string_view (*Name)(int), int Count, int Fallback>
int ValueOf(std::string_view name) {
    // The lowest matching value wins when several share a name. The match is case-sensitive.
    for (int value = 0; value < Count; ++value) {
        if (Name(value) == name) {
            return value;
        }
    }
    return Fallback;
}

// Every font but the small one is the large one; the editor calls it so.
std::string_view FontFileName(int kind) {
    return kind == FontKind::Small ? FontKindName(kind) : "FontLarge";
}

}  // namespace

bool NameTable::Knows(std::string_view text) const {
    if (open) {
        return true;
    }
    // Reading alone cannot reveal a misspelling, since unknown text still gives a value: "Swrod"
    // reads as Sword. Turning the value back into its name and comparing exposes it. The range
    // test comes first so that name is not called with a value outside the table.
    const int found = value(text);
    return found >= 0 && found < count && name(found) == text;
}

// The count stops before None, so text that reads as None is not known.
const NameTable kEntityTypeNames{EntityTypeName, EntityTypeFromName, EntityType::None, false,
                                 "entity type"};
const NameTable kEntityStateNames{EntityStateName, EntityStateFromName, EntityState::None, false,
                                  "entity state"};
const NameTable kWeaponNames{WeaponName,
                             ValueOf<WeaponName, WeaponKind::Staff + 1, WeaponKind::Sword>,
                             WeaponKind::Staff + 1, false, "weapon"};
// The search also stops before Other, which is the fallback; the open flag makes Knows accept that
// other text.
const NameTable kEnemyKindNames{EnemyKindName,
                                ValueOf<EnemyKindName, EnemyKind::Other, EnemyKind::Other>,
                                EnemyKind::Other, true, "enemy kind"};
const NameTable kInteractableKindNames{
    InteractableKindName,
    ValueOf<InteractableKindName, InteractableKind::Other, InteractableKind::Other>,
    InteractableKind::Other, true, "interactable kind"};
const NameTable kBoundingBoxKindNames{
    BoundingBoxKindName,
    ValueOf<BoundingBoxKindName, BoundingBoxKind::Oriented + 1, BoundingBoxKind::Rectangle>,
    BoundingBoxKind::Oriented + 1, false, "box kind"};
// Kinds other than the small one share "FontLarge", so reading it back need not give the exact
// kind that was written.
const NameTable kFontKindNames{FontFileName,
                               ValueOf<FontFileName, FontKind::Small + 1, FontKind::Other>,
                               FontKind::Other + 1, false, "font"};

}  // namespace kelvane
