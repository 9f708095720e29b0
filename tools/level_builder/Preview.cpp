#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

namespace kelvane::content {

namespace {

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

glm::vec2 ReadPair(pugi::xml_node node, const char* a, const char* b, glm::vec2 fallback) {
    if (!node) return fallback;
    return {node.attribute(a).as_float(), node.attribute(b).as_float()};
}

glm::vec2 ReadVec2(pugi::xml_attribute attribute) {
    glm::vec2 value{0, 0};
    std::istringstream(attribute.as_string()) >> value.x >> value.y;
    return value;
}

std::vector<Sprite> Collect(const std::vector<const pugi::xml_document*>& documents) {
    std::vector<Sprite> sprites;
    for (const pugi::xml_document* document : documents) {
        for (pugi::xml_node entity : document->document_element().children()) {
            if (std::string_view(entity.name()).substr(0, 6) != "Entity" ||
                std::string_view(entity.name()) == "Entities") {
                continue;
            }
            Sprite sprite;
            sprite.order = static_cast<int>(sprites.size());
            pugi::xml_node transform = entity.child("Transform");
            sprite.position = ReadPair(transform.child("Position"), "X", "Y", {0, 0});
            sprite.scale = ReadPair(transform.child("Scale"), "X", "Y", {64, 64});
            sprite.trigger =
                std::string_view(
                    entity.child("EntityType").child("Type").attribute("Value").as_string()) ==
                "TriggerBox";
            pugi::xml_node animation = entity.child("Render").child("Animation");
            if (!animation && !sprite.trigger) continue;
            if (animation) {
                sprite.uv1 = ReadVec2(animation.attribute("Point1"));
                sprite.uv2 = ReadVec2(animation.attribute("Point2"));
                sprite.layer = entity.child("Render").child("Layer").attribute("Value").as_int(1);
                sprite.key = entity.child("Texture")
                                 .child("TexturePath")
                                 .attribute("Name")
                                 .as_string("WHITE");
            }
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

class Canvas {
public:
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
        const int y0 = ToY(low.y + sprite.scale.y), y1 = ToY(low.y);
        for (int y = std::max(y0, 0); y < std::min(y1, image_.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) {
                const float s = (x + 0.5f - x0) / (x1 - x0);
                const float t = (y + 0.5f - y0) / (y1 - y0);
                const float u = sprite.uv1.x + s * (sprite.uv2.x - sprite.uv1.x);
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

Image RenderPreview(const std::vector<const pugi::xml_document*>& documents,
                    const std::filesystem::path& root, float pixelsPerUnit,
                    std::optional<std::pair<glm::vec2, glm::vec2>> window) {
    std::vector<Sprite> sprites = Collect(documents);
    glm::vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const Sprite& sprite : sprites) {
        min = glm::min(min, sprite.position - sprite.scale / 2.0f);
        max = glm::max(max, sprite.position + sprite.scale / 2.0f);
    }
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
            std::replace(path.begin(), path.end(), '\\', '/');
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
