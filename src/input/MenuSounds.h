#pragma once

namespace kelvane {

struct World;

// The two sounds of every menu: a click confirms, a tick moves the selection.
// Volume 0 plays at the effects volume. A click plays on through the scene
// change its choice may ask for.
void PlayClick(World& world);
void PlayTick(World& world, float volume = 0.0f);

}  // namespace kelvane
