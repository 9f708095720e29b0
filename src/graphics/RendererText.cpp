/*
 * Draws the texts of entities as one textured quad per character through the renderer's batch.
 * DrawTextList picks the entities and hands each text to DrawText, which lays out the glyphs and
 * calls FlushText whenever the batch fills and once more at the end.
 */
#include "ecs/EcsCore.h"
#include "ecs/components/FontComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/ColourTable.h"
#include "graphics/Renderer.h"

namespace kelvane {

void Renderer::DrawTextList(EcsCore& ecs, const std::vector<Entity>& list) {
    for (const Entity entity : list) {
        // An entity that passes this test must also have a render and a transform component, as
        // both are fetched unchecked below.
        if (!ecs.HasComponent<FontComponent>(entity)) {
            continue;
        }
        const auto& render = ecs.GetComponent<RenderComponent>(entity);
        if (render.Invisible) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        const auto& font = ecs.GetComponent<FontComponent>(entity);
        // Text is always opaque and never turned: alpha, rotation and the
        // vertical scale are not read.
        DrawText(font.Content, {transform.Position, 0.0f}, ColourByName(render.Colour),
                 font.FontType, transform.Scale.x, font.Offset);
    }
}

void Renderer::DrawText(const std::string& text, const glm::vec3& position, const glm::vec3& colour,
                        int fontKind, float size, float offset) {
    BeginBatch();
    int textureIndex = 0;
    const int slot = SlotFor(std::string(GlyphTable::AtlasKey(fontKind)), textureIndex);
    const glm::vec4 opaque(colour, 1.0f);
    float advance = 0.0f;
    for (const char character : text) {
        // Plain char may be signed, so the cast keeps byte 0xE9 at 233 instead of -23. The lookup
        // goes byte by byte.
        const UVRect glyph = glyphs_.Lookup(static_cast<unsigned char>(character));
        batch_.Push(MakeQuad({{position.x + advance, position.y}, 0.0f, {size, size}}, opaque,
                             glyph, slot));
        // The step is the same for every glyph and independent of size: from x 100 with offset 10,
        // glyphs go to 100, 110 and 120.
        advance += offset;
        if (batch_.QuadCount() >= QuadBatch::kMaxQuads) {
            FlushText();
        }
    }
    FlushText();
    ResetBatch();
}

void Renderer::FlushText() {
    const unsigned program = programs_[ProgramIndex::Texture];
    SetCameraUniforms(program);
    DrawBatch(program);
}

}  // namespace kelvane
