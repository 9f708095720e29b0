/*
 * Records edits as copies of the touched entities before and after, together with the selection,
 * and applies one side or the other to undo or redo. Begin or BeginFrom opens a step, Include adds
 * entities to it, and End completes and stores it. At most one step is open, and starting another,
 * undoing or redoing ends it first. The byte total covers the done and the undone steps, so moving
 * a step between them leaves it unchanged.
 */
#include "editor/UndoHistory.h"

#include <algorithm>

#include "base/Log.h"
#include "world/World.h"

namespace kelvane {
namespace {

bool Touches(const std::vector<EntityCopy>& states, Entity entity) {
    return std::any_of(states.begin(), states.end(),
                       [&](const EntityCopy& state) { return state.entity == entity; });
}

}  // namespace

UndoHistory::Selection UndoHistory::SelectionOf(const World& world) {
    return {world.selectedGameEntity, world.selectedUIEntity, world.ecs.GetPlayer()};
}

void UndoHistory::Select(World& world, Selection selection) {
    world.selectedGameEntity = selection.game;
    world.selectedUIEntity = selection.ui;
    world.ecs.SetPlayer(selection.player);
}

void UndoHistory::Begin(World& world, const std::vector<Entity>& touched) {
    End(world);
    std::vector<EntityCopy> before;
    for (const Entity entity : touched) {
        if (entity < MAX_ENTITIES && !Touches(before, entity)) {
            before.push_back(CaptureEntity(world, entity));
        }
    }
    BeginFrom(world, std::move(before));
}

// Takes states the caller captured earlier. Which entities live is noted now, so one created
// before this call does not count as created by the step.
void UndoHistory::BeginFrom(World& world, std::vector<EntityCopy> before) {
    End(world);
    OpenStep open;
    open.step.before = std::move(before);
    open.step.selectedBefore = SelectionOf(world);
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        open.livedBefore[entity] = world.ecs.IsAlive(entity);
    }
    open_ = std::move(open);
}

// Call it before the entities change, as their state is captured here. Entities created during the
// step are left out, because End records them as absent.
void UndoHistory::Include(World& world, const std::vector<Entity>& touched) {
    if (!open_) {
        return;
    }
    for (const Entity entity : touched) {
        if (entity < MAX_ENTITIES && open_->livedBefore[entity] &&
            !Touches(open_->step.before, entity)) {
            open_->step.before.push_back(CaptureEntity(world, entity));
        }
    }
}

void UndoHistory::End(World& world) {
    if (!open_) {
        return;
    }
    Step step = std::move(open_->step);
    // What the edit created was not there before it.
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        if (world.ecs.IsAlive(entity) && !open_->livedBefore[entity] &&
            !Touches(step.before, entity)) {
            EntityCopy absent;
            absent.entity = entity;
            step.before.push_back(absent);
        }
    }
    open_.reset();
    for (const EntityCopy& state : step.before) {
        step.after.push_back(CaptureEntity(world, state.entity));
    }
    step.selectedAfter = SelectionOf(world);
    // An edit that changed nothing leaves the redo steps and the revision as they were.
    if (step.before == step.after && step.selectedBefore == step.selectedAfter) {
        return;
    }
    DropUndone();
    step.revisionBefore = revision_;
    step.revisionAfter = NewRevision();
    Keep(std::move(step));
}

void UndoHistory::Keep(Step step) {
    for (const auto* states : {&step.before, &step.after}) {
        for (const EntityCopy& state : *states) {
            step.bytes += CopyBytes(state);
        }
    }
    if (step.bytes > maxBytes_) {
        Log()->warn("This edit is too large to undo ({} bytes).", step.bytes);
        // Undoing the steps before it no longer gives back a state the scene had.
        for (Step& kept : done_) {
            // Fresh numbers keep an undo from returning to a revision noted earlier: if the last
            // was 7, two kept steps get 8 and 9, then 10 and 11.
            kept.revisionBefore = ++lastRevision_;
            kept.revisionAfter = ++lastRevision_;
        }
        return;
    }
    bytes_ += step.bytes;
    done_.push_back(std::move(step));
    // The oldest steps go first.
    while (done_.size() > maxSteps_ || bytes_ > maxBytes_) {
        bytes_ -= done_.front().bytes;
        done_.pop_front();
    }
}

void UndoHistory::DropUndone() {
    for (const Step& step : undone_) {
        bytes_ -= step.bytes;
    }
    undone_.clear();
}

// An edit still open is ended first and so becomes the step undone. The entities are restored
// before the selection that names them.
bool UndoHistory::Undo(World& world) {
    End(world);
    if (done_.empty()) {
        return false;
    }
    Step step = std::move(done_.back());
    done_.pop_back();
    ApplyCopies(world, step.before);
    Select(world, step.selectedBefore);
    revision_ = step.revisionBefore;
    undone_.push_back(std::move(step));
    return true;
}

bool UndoHistory::Redo(World& world) {
    End(world);
    if (undone_.empty()) {
        return false;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    ApplyCopies(world, step.after);
    Select(world, step.selectedAfter);
    revision_ = step.revisionAfter;
    done_.push_back(std::move(step));
    return true;
}

// An open edit is dropped without being recorded.
void UndoHistory::Clear() {
    open_.reset();
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    NewRevision();
}

}  // namespace kelvane
