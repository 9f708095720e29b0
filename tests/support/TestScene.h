#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "ecs/EcsCore.h"
#include "ecs/RegisterComponents.h"
#include "ecs/System.h"
#include "ecs/components/Components.h"

namespace kelvane::test {

// What a test sprite is; every field has the value most tests want.
struct SpriteSpec {
    int type = EntityType::Wall;
    int layer = 1;
    std::string texture = "WHITE";
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 scale{10.0f, 10.0f};
    std::string colour = "WHITE";
    float alpha = 1.0f;
    bool invisible = false;
    int state = EntityState::Idle;
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};
};

// An ECS of its own with every component registered, so tests build
// drawable entities without an engine.
class TestScene {
public:
    TestScene() {
        RegisterAllComponents(ecs);
        drawable_ =
            ecs.RegisterSystem<DrawableSet>(ecs.GetComponentSignature<TransformComponent>() |
                                            ecs.GetComponentSignature<RenderComponent>() |
                                            ecs.GetComponentSignature<TextureComponent>());
    }

    Entity Sprite(const SpriteSpec& spec) {
        const Entity entity = ecs.CreateEntity();
        EntityComponent identity;
        identity.Type = spec.type;
        identity.CurrentState = spec.state;
        ecs.AddComponent(entity, identity);
        ecs.AddComponent(entity, TransformComponent{spec.position, 0.0f, spec.scale});
        RenderComponent render;
        render.Layer = spec.layer;
        render.Alpha = spec.alpha;
        render.Invisible = spec.invisible;
        render.Colour = spec.colour;
        render.Point1 = spec.uvMin;
        render.Point2 = spec.uvMax;
        ecs.AddComponent(entity, render);
        ecs.AddComponent(entity, TextureComponent{spec.texture});
        return entity;
    }

    Entity Text(const std::string& content, glm::vec2 position, float size, float offset,
                int fontKind = FontKind::Small, std::string colour = "WHITE") {
        SpriteSpec spec;
        spec.type = EntityType::GameFont;
        spec.position = position;
        spec.scale = {size, size};
        spec.colour = std::move(colour);
        const Entity entity = Sprite(spec);
        ecs.AddComponent(entity, FontComponent{content, fontKind, offset});
        return entity;
    }

    // The entities a render pass draws, in ascending id order.
    const EntitySet& Drawable() const { return drawable_->entities; }

    EcsCore ecs;

private:
    // Follows the entities with what drawing needs: Transform, Render and
    // Texture.
    class DrawableSet : public System {
    public:
        void Update() override {}
    };

    std::shared_ptr<DrawableSet> drawable_;
};

}  // namespace kelvane::test
