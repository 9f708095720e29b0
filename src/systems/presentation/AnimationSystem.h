#pragma once

#include <filesystem>

#include "events/Events.h"
#include "systems/WorldSystem.h"
#include "world/AnimationLibrary.h"

namespace kelvane {

// Steps every sprite animation once per fixed step by switching its render
// record's texture coordinates from frame to frame, and switches entities to
// other named animations on request.
class AnimationSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // Where the game's animation files live, relative to the data root.
    static constexpr const char* kAnimationFolder = "Assets/Animation";

    void Update() override;
    bool OnAnimationChange(const AnimationChange& event);
    bool OnForceAnimationUpdate(const ForceAnimationUpdate& event);

    // Fills the library from every animation file under the folder.
    void LoadAnimationFiles(const std::filesystem::path& folder = kAnimationFolder);

    AnimationLibrary& Library() { return library_; }
    const AnimationLibrary& Library() const { return library_; }

private:
    enum class Step { Next, EndOfUpdate };
    Step Advance(Entity entity);

    AnimationLibrary library_;
};

}  // namespace kelvane
