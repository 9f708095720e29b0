/*
 * Paints a list of entities into an image on the CPU. RenderPreview has Collect turn the entities
 * into plain Sprite records, takes the visible rectangle from their bounds or from the window,
 * sorts the records back to front and has a Canvas paint them. World y points up and image y
 * points down, so the Canvas flips it. Trigger outlines come in a second pass, after the textures,
 * so that no sprite covers them.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>

#include "ecs/components/Components.h"

namespace kelvane::content {

namespace {

// The defaults stand for an entity without a TransformComponent: 64 x 64 units centred on the
// origin.
struct Sprite {
    glm::vec2 position{0, 0};
    glm::vec2 scale{64, 64};
    glm::vec2 uv1{0, 0};
    glm::vec2 uv2{1, 1};
    std::string key;
    int layer = 1;
    int order = 0;
    bool trigger = false;
};

std::vector<Sprite> Collect(EcsCore& ecs, const std::vector<Entity>& entities) {
    std::vector<Sprite> sprites;
    for (Entity entity : entities) {
        Sprite sprite;
        // Counts the sprites kept so far, so it follows the order of the input list and skipped
        // entities use up no number.
        sprite.order = static_cast<int>(sprites.size());
        if (ecs.HasComponent<TransformComponent>(entity)) {
            const auto& transform = ecs.GetComponent<TransformComponent>(entity);
            sprite.position = transform.Position;
            sprite.scale = transform.Scale;
        }
        sprite.trigger = ecs.HasComponent<EntityComponent>(entity) &&
                         ecs.GetComponent<EntityComponent>(entity).Type == EntityType::TriggerBox;
        const bool drawn = ecs.HasComponent<RenderComponent>(entity);
        // An entity that is neither drawn nor a trigger is left out here and so cannot widen the
        // bounds of the picture.
        if (!drawn && !sprite.trigger) continue;
        if (drawn) {
            const auto& render = ecs.GetComponent<RenderComponent>(entity);
            sprite.uv1 = render.Point1;
            sprite.uv2 = render.Point2;
            sprite.layer = render.Layer;
            sprite.key = ecs.HasComponent<TextureComponent>(entity)
                             ? ecs.GetComponent<TextureComponent>(entity).TexturePath
                             : TextureComponent{}.TexturePath;
        }
        sprites.push_back(sprite);
    }
    return sprites;
}

class Canvas {
public:
    // Needs max to be at least min on both axes. Sizes round up so that a part pixel is kept: 641
    // units at 0.5 pixels per unit give 321 pixels.
    Canvas(glm::vec2 min, glm::vec2 max, float pixelsPerUnit)
        : min_(min),
          max_(max),
          ppu_(pixelsPerUnit),
          image_(static_cast<int>(std::ceil((max.x - min.x) * pixelsPerUnit)),
                 static_cast<int>(std::ceil((max.y - min.y) * pixelsPerUnit))) {
        for (Rgba& p : image_.pixels) p = {24, 24, 28, 255};
    }

    void Draw(const Sprite& sprite, const Image& texture) {
        const glm::vec2 low = sprite.position - sprite.scale / 2.0f;
        const int x0 = ToX(low.x), x1 = ToX(low.x + sprite.scale.x);
        // The upper world edge gives the smaller row, hence y0 comes from low.y plus the height.
        const int y0 = ToY(low.y + sprite.scale.y), y1 = ToY(low.y);
        // Only the loop is clipped; s and t below still count from the unclipped x0 and y0, so a
        // sprite cut by the border keeps its scale. An empty span runs no pass, which also avoids
        // dividing by zero.
        for (int y = std::max(y0, 0); y < std::min(y1, image_.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) {
                const float s = (x + 0.5f - x0) / (x1 - x0);
                const float t = (y + 0.5f - y0) / (y1 - y0);
                const float u = sprite.uv1.x + s * (sprite.uv2.x - sprite.uv1.x);
                // Texture v points up too: the top row of pixels reads near uv2.y, and the 1 - v
                // below turns that into a low texel row.
                const float v = sprite.uv2.y - t * (sprite.uv2.y - sprite.uv1.y);
                const int tx =
                    std::clamp(static_cast<int>(u * texture.width), 0, texture.width - 1);
                const int ty =
                    std::clamp(static_cast<int>((1 - v) * texture.height), 0, texture.height - 1);
                const Rgba texel = texture.At(tx, ty);
                if (texel.a >= 128) image_.At(x, y) = texel;
            }
        }
    }

    void Outline(const Sprite& sprite, Rgba colour) {
        const glm::vec2 low = sprite.position - sprite.scale / 2.0f;
        const int x0 = ToX(low.x), x1 = ToX(low.x + sprite.scale.x) - 1;
        const int y0 = ToY(low.y + sprite.scale.y), y1 = ToY(low.y) - 1;
        for (int x = x0; x <= x1; ++x) Put(x, y0, colour), Put(x, y1, colour);
        for (int y = y0; y <= y1; ++y) Put(x0, y, colour), Put(x1, y, colour);
    }

    Image Take() { return std::move(image_); }

private:
    int ToX(float x) const { return static_cast<int>(std::lround((x - min_.x) * ppu_)); }
    int ToY(float y) const { return static_cast<int>(std::lround((max_.y - y) * ppu_)); }
    void Put(int x, int y, Rgba colour) {
        if (x >= 0 && y >= 0 && x < image_.width && y < image_.height) image_.At(x, y) = colour;
    }

    glm::vec2 min_, max_;
    float ppu_;
    Image image_;
};

}  // namespace

Image RenderPreview(EcsCore& ecs, const std::vector<Entity>& entities,
                    const std::filesystem::path& root, float pixelsPerUnit,
                    std::optional<std::pair<glm::vec2, glm::vec2>> window) {
    std::vector<Sprite> sprites = Collect(ecs, entities);
    // Starts inside out so that the first sprite sets both corners.
    glm::vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const Sprite& sprite : sprites) {
        min = glm::min(min, sprite.position - sprite.scale / 2.0f);
        max = glm::max(max, sprite.position + sprite.scale / 2.0f);
    }
    // Must come before the Canvas is made, because the bounds are still inside out when there are
    // no sprites.
    if (sprites.empty()) return Image(1, 1);
    if (window) std::tie(min, max) = *window;
    // Higher layers first; within a layer the lower id is drawn last, on top.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        return a.layer != b.layer ? a.layer > b.layer : a.order > b.order;
    });
    Canvas canvas(min, max, pixelsPerUnit);
    std::map<std::string, Image> textures;
    for (const Sprite& sprite : sprites) {
        if (sprite.key.empty()) continue;
        if (!textures.contains(sprite.key)) {
            std::string path = sprite.key;
            // Only the path on disk gets forward slashes; the cache stays keyed by the unchanged
            // string.
            std::replace(path.begin(), path.end(), '\\', '/');
            // A texture that gives no image is cached as a 1 x 1 Image, so it is not tried again
            // for the next sprite.
            textures[sprite.key] = DecodePng(root / path).value_or(Image(1, 1));
        }
        canvas.Draw(sprite, textures.at(sprite.key));
    }
    for (const Sprite& sprite : sprites) {
        if (sprite.trigger) canvas.Outline(sprite, {255, 0, 255, 255});
    }
    return canvas.Take();
}

}  // namespace kelvane::content
