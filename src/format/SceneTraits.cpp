/*
 * Reads a table of per-scene settings from XML and answers lookups in it by scene name. Each
 * numbered row is read into a SceneTraits that starts from the defaults, then stored by Set, which
 * also gathers the music events. Absence is no error: a missing file gives an empty table, and an
 * unknown scene gets the default traits.
 */
#include "format/SceneTraits.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "serialization/TextDeserializer.h"

namespace kelvane {
namespace {

// A row names only the traits its scene has; the others keep their defaults.
void ReadIfThere(TextDeserializer& reader, const char* attribute, bool& field) {
    if (reader.HasAttribute(attribute)) {
        reader.ReadBool(attribute, field);
    }
}

void ReadIfThere(TextDeserializer& reader, const char* attribute, std::string& field) {
    if (reader.HasAttribute(attribute)) {
        reader.ReadString(attribute, field);
    }
}

// Presence is kept apart from the value: a zero point written in the row still fills the optional,
// while a missing attribute leaves it empty.
void ReadIfThere(TextDeserializer& reader, const char* attribute, std::optional<glm::vec2>& field) {
    if (reader.HasAttribute(attribute)) {
        glm::vec2 point{};
        reader.ReadVec2(attribute, point);
        field = point;
    }
}

SceneTraits ReadRow(TextDeserializer& reader) {
    SceneTraits traits;
    ReadIfThere(reader, "Lit", traits.lit);
    ReadIfThere(reader, "KeepsLighting", traits.keepsLighting);
    ReadIfThere(reader, "PauseMenu", traits.pauseMenu);
    ReadIfThere(reader, "CarriesIn", traits.carriesIn);
    ReadIfThere(reader, "CarriesOut", traits.carriesOut);
    ReadIfThere(reader, "Music", traits.music);
    ReadIfThere(reader, "Next", traits.next);
    ReadIfThere(reader, "RetryAfterDefeat", traits.retryAfterDefeat);
    ReadIfThere(reader, "Exit", traits.exit);
    ReadIfThere(reader, "Shortcut", traits.shortcut);
    return traits;
}

}  // namespace

void SceneTraitTable::Set(const std::string& scene, SceneTraits traits) {
    // This has to come before the move below, after which traits.music can no longer be relied on.
    // Two scenes with the same event add it once, at the place of the first.
    if (!traits.music.empty() &&
        std::find(musicEvents_.begin(), musicEvents_.end(), traits.music) == musicEvents_.end()) {
        musicEvents_.push_back(traits.music);
    }
    rows_[scene] = std::move(traits);
}

// The reference points into the table, or to one shared default object when the scene has no row,
// so the table must outlive it. A later Set for the same scene changes what the reference shows.
const SceneTraits& SceneTraitTable::Of(std::string_view scene) const {
    static const SceneTraits kNone;
    const auto found = rows_.find(scene);
    return found == rows_.end() ? kNone : found->second;
}

SceneTraitTable ReadSceneTraits() {
    SceneTraitTable table;
    TextDeserializer reader;
    if (!reader.LoadIfPresent(kSceneTraitsPath)) {
        return table;
    }
    std::uint64_t count = 0;
    reader.Reset();
    reader.EnterChild("SceneTraits");
    reader.EnterChild("SceneCount");
    reader.ReadUnsigned("Value", count);
    reader.Reset();
    reader.EnterChild("SceneTraits");
    reader.EnterChild("Scenes");
    // Rows are siblings: without going back to this mark, Scene2 would be looked for inside
    // Scene1.
    const auto scenes = reader.Mark();
    std::set<std::string> named;
    for (std::uint64_t k = 1; k <= count; ++k) {
        reader.Return(scenes);
        reader.EnterIndexedChild("Scene", k);
        std::string name;
        reader.ReadString("Name", name);
        // The insert fails when the name came up before. The row is stored either way, so the last
        // one wins whole; traits of the earlier row are not merged in.
        if (!named.insert(name).second) {
            Log()->warn("{}: scene '{}' has a second row at Scene{}, which replaces the first",
                        kSceneTraitsPath, name, k);
        }
        table.Set(name, ReadRow(reader));
    }
    return table;
}

}  // namespace kelvane
