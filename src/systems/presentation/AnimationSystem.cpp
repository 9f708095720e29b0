/*
 * Plays sprite animations by counting down a timer per entity and copying the next frame's two
 * points and the sheet path into its render and texture components. Update passes entities to
 * Advance, which also tells it whether the walk may go on. Frames come from the library, looked up
 * by entity type and animation name, while the position within a clip is kept in the
 * AnimationComponent. OnAnimationChange switches clips or resumes a stopped one, and
 * OnForceAnimationUpdate steps pause menu clips without the timer.
 */
#include "systems/presentation/AnimationSystem.h"

#include <algorithm>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "world/EntityDestruction.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Blank collapses both points to zero instead of skipping the write, so the frame shown before
// does not stay in the component.
void ShowFrame(RenderComponent& render, const AnimationFrame& frame, bool blank) {
    render.Point1 = blank ? glm::vec2{0.0f, 0.0f} : frame.Point1;
    render.Point2 = blank ? glm::vec2{0.0f, 0.0f} : frame.Point2;
}

}  // namespace

void AnimationSystem::LoadAnimationFiles(const std::filesystem::path& folder) {
    library_.LoadFolder(folder);
}

void AnimationSystem::Update() {
    for (const Entity entity : entities) {
        if (Advance(entity) == Step::EndOfUpdate) {
            return;
        }
    }
}

// Moves at most one frame per call, however far the timer has run below zero.
AnimationSystem::Step AnimationSystem::Advance(Entity entity) {
    EcsCore& ecs = world_.ecs;
    auto& animation = ecs.GetComponent<AnimationComponent>(entity);
    if (animation.Halt) {
        return Step::EndOfUpdate;
    }
    const int type = ecs.GetComponent<EntityComponent>(entity).Type;
    // Pause menu animations are stepped by ForceAnimationUpdate alone.
    if (animation.Stopped || type == EntityType::PauseMenu) {
        return Step::Next;
    }
    // With no clip for this type and name the entity keeps its picture, and its timer does not
    // run.
    const AnimationLibrary::Entry* clip = library_.Find(type, animation.AnimationState);
    if (clip == nullptr) {
        return Step::Next;
    }
    animation.Timer -= world_.clock.fixedDeltaTime;
    if (animation.Timer > 0.0f) {
        return Step::Next;
    }

    auto& render = ecs.GetComponent<RenderComponent>(entity);
    const std::size_t n = clip->frames.size();
    // An index carried over from a longer animation must not read past this one.
    const std::size_t i = std::min<std::size_t>(animation.FrameIndex, n - 1);
    // FrameIndex counts progress through the clip, not the picture shown. With 4 frames in
    // reverse, indexes 0, 1 and 2 show frames 2, 1 and 0, and the wrap at index 3 shows frame 3
    // again.
    if (i + 1 < n) {
        // Run backwards, the frame shown mirrors the new index.
        const std::size_t shown = animation.Reverse ? n - 2 - i : i + 1;
        ShowFrame(render, clip->frames[shown], animation.Blank);
        animation.FrameIndex = i + 1;
        animation.Ended = false;
    } else {
        animation.Ended = true;
        // Progress restarts at 0 in both directions, because reverse playback mirrors the index
        // only when choosing the picture.
        animation.FrameIndex = 0;
        if (animation.PlayOnce) {
            // Later calls return early on this flag until OnAnimationChange clears it.
            animation.Stopped = true;
        }
        const std::size_t wrap = animation.Reverse ? n - 1 : 0;
        // A finished play-once animation keeps showing its last frame.
        if (animation.Blank || !animation.PlayOnce) {
            ShowFrame(render, clip->frames[wrap], animation.Blank);
        }
    }
    ecs.GetComponent<TextureComponent>(entity).TexturePath = clip->sheetPath;

    // The walk in Update runs over this system's entity set, which destroying the entity may
    // change, so it ends here. Returning also avoids using the animation reference after its
    // entity is gone.
    if (animation.Ended && animation.DestroyAtEnd) {
        DestroyListedEntity(world_, entity);
        return Step::EndOfUpdate;
    }
    // Time left over below zero is dropped, not carried into the next frame.
    animation.Timer = clip->frames[animation.FrameIndex].Duration;
    return Step::Next;
}

// Asking for the clip already playing does not restart it: frame and timer stay, and only the
// Stopped and Ended flags are cleared. A new clip shows its first frame at once instead of waiting
// for the old timer.
bool AnimationSystem::OnAnimationChange(const AnimationChange& event) {
    auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity);
    auto* texture = FindComponent<TextureComponent>(world_.ecs, event.entity);
    auto* animation = FindComponent<AnimationComponent>(world_.ecs, event.entity);
    if (render == nullptr || texture == nullptr || animation == nullptr) {
        return false;
    }
    const AnimationLibrary::Entry* clip =
        library_.Find(EntityTypeOf(world_.ecs, event.entity), event.animationName);
    // A name without frames for this type is refused; the request still
    // resumes what is playing.
    if (clip != nullptr && event.animationName != animation->AnimationState) {
        animation->FrameIndex = 0;
        animation->AnimationState = event.animationName;
        render->Point1 = clip->frames[0].Point1;
        render->Point2 = clip->frames[0].Point2;
        animation->Timer = clip->frames[0].Duration;
        texture->TexturePath = clip->sheetPath;
    }
    animation->Stopped = false;
    animation->Ended = false;
    return false;
}

// Shows the frame at the current index first and moves the index afterwards, so the direction
// given takes effect on the next call. A nonzero direction goes forward, zero goes back, and the
// index holds at either end instead of wrapping. In a 4-frame clip at index 2, a forward call
// shows frame 2 and stores 3; the next shows frame 3 and stays there.
bool AnimationSystem::OnForceAnimationUpdate(const ForceAnimationUpdate& event) {
    auto* render = FindComponent<RenderComponent>(world_.ecs, event.entity);
    auto* animation = FindComponent<AnimationComponent>(world_.ecs, event.entity);
    if (render == nullptr || animation == nullptr) {
        return false;
    }
    const AnimationLibrary::Entry* clip =
        library_.Find(EntityType::PauseMenu, animation->AnimationState);
    if (clip == nullptr) {
        return false;
    }
    const std::size_t last = clip->frames.size() - 1;
    // The stored index may exceed this clip's length, so it is clamped before it is used to read a
    // frame.
    const std::size_t i = std::min<std::size_t>(animation->FrameIndex, last);
    render->Point1 = clip->frames[i].Point1;
    render->Point2 = clip->frames[i].Point2;
    if (event.direction != 0) {
        animation->FrameIndex = i < last ? i + 1 : i;
    } else {
        animation->FrameIndex = i > 0 ? i - 1 : i;
    }
    return false;
}

}  // namespace kelvane
