#pragma once

#include <string>
#include <vector>

#include "ecs/EcsCore.h"
#include "ecs/components/Components.h"

namespace kelvane::bench {

// How the sprites of a field take their textures: one texture for a run of
// neighbours (as tiles of one kind and characters of one sheet do), or each
// sprite another texture than the one before (the worst case for batching).
enum class TextureOrder { Grouped, Interleaved };

// Fills a width by height area with `count` 16-unit sprites on the world
// layers, in entity id order, using the given texture keys.
inline void AddSpriteField(EcsCore& ecs, int count, const std::vector<std::string>& textures,
                           TextureOrder order, float width, float height) {
    const int columns = 125;
    const int perTexture =
        (count + static_cast<int>(textures.size()) - 1) / static_cast<int>(textures.size());
    for (int i = 0; i < count; ++i) {
        const Entity entity = ecs.CreateEntity();
        EntityComponent identity;
        identity.Type = EntityType::Floor;
        ecs.AddComponent(entity, identity);
        const float x = (static_cast<float>(i % columns) + 0.5f) * width / columns - width / 2;
        const float y =
            (static_cast<float>(i / columns) + 0.5f) * height / ((count + columns - 1) / columns) -
            height / 2;
        ecs.AddComponent(entity, TransformComponent{{x, y}, static_cast<float>(i % 90), {16, 16}});
        RenderComponent render;
        render.Layer = 1 + i * 12 / count;
        ecs.AddComponent(entity, render);
        const std::size_t texture = order == TextureOrder::Grouped
                                        ? static_cast<std::size_t>(i / perTexture)
                                        : static_cast<std::size_t>(i) % textures.size();
        ecs.AddComponent(entity, TextureComponent{textures[texture]});
    }
}

}  // namespace kelvane::bench
