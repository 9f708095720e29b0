#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "editor/EntityCopy.h"

namespace kelvane {

struct World;

// The editor's undo and redo. A step holds the before and after states of
// the entities an edit touched, the selections and the player's id; undoing puts the before
// states back, redoing the after states. Entities come back under their own
// ids, so selections, parent links and later steps stay valid.
class UndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 200;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    explicit UndoHistory(std::size_t maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes)
        : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

    // Opens a step over the entities an edit is about to touch. Entities it
    // creates are found when the step closes. A step still open is closed.
    void Begin(World& world, const std::vector<Entity>& touched);
    // Opens a step whose before states were copied earlier: a slider has
    // already changed its value in the frame it becomes active.
    void BeginFrom(World& world, std::vector<EntityCopy> before);
    // Adds entities to the open step as they are now, for an edit that finds
    // what it touches as it goes (a paint stroke); an entity the step already
    // holds, or one it created, keeps its state from the step's start.
    void Include(World& world, const std::vector<Entity>& touched);
    // Closes the open step; a step that changed nothing is dropped. A new
    // step clears what could be redone.
    void End(World& world);
    bool IsOpen() const { return open_.has_value(); }

    // One edit as one step.
    template <typename Edit>
    void Record(World& world, const std::vector<Entity>& touched, Edit&& edit) {
        Begin(world, touched);
        edit();
        End(world);
    }

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // An open step is closed first. False when there is nothing to do.
    bool Undo(World& world);
    bool Redo(World& world);

    void Clear();
    // Names the state of the scene as the history saw it. Every edit, and
    // clearing (which follows a change that cannot be undone), gives a new
    // revision; undo and redo give back the revision the state had. A scene
    // whose revision is the one it had when it was opened or saved holds no
    // unsaved edits, also after its edits were undone.
    std::uint64_t Revision() const { return revision_; }
    // The editor wrote the scene: counted, so that a watcher of the file can
    // tell the editor's own writes from others'. What is saved is clean.
    void NoteSaved() {
        ++saves_;
        MarkClean();
    }
    // The scene as it stands is the one in its file (just opened or saved).
    void MarkClean() { cleanRevision_ = revision_; }
    bool HasUnsavedEdits() const { return revision_ != cleanRevision_; }
    std::size_t Saves() const { return saves_; }
    std::size_t Steps() const { return done_.size() + undone_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    // What the world keeps about entities outside their records: the
    // selections and which entity is the player.
    struct Selection {
        std::uint64_t game = 0;
        std::uint64_t ui = 0;
        Entity player = kNoEntity;
        bool operator==(const Selection&) const = default;
    };
    struct Step {
        std::vector<EntityCopy> before;
        std::vector<EntityCopy> after;
        Selection selectedBefore;
        Selection selectedAfter;
        std::uint64_t revisionBefore = 0;
        std::uint64_t revisionAfter = 0;
        std::size_t bytes = 0;
    };
    struct OpenStep {
        Step step;
        std::bitset<MAX_ENTITIES> livedBefore;
    };

    static Selection SelectionOf(const World& world);
    static void Select(World& world, Selection selection);
    void Keep(Step step);
    void DropUndone();
    std::uint64_t NewRevision() { return revision_ = ++lastRevision_; }

    std::size_t maxSteps_;
    std::size_t maxBytes_;
    std::optional<OpenStep> open_;
    std::deque<Step> done_;
    std::vector<Step> undone_;
    std::size_t bytes_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t cleanRevision_ = 0;
    std::size_t saves_ = 0;
};

}  // namespace kelvane
