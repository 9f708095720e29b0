/*
 * Turns manifest text into Animation records and each record into the XML of one animation file.
 * ParseAnimationManifest reads line by line and keeps the current sheet, entity and folder, which
 * apply to the 'anim' lines after them. ParseFrame resolves frame names against that sheet, so the
 * records hold finished texture coordinates and no longer need it. Mistakes end the parse through
 * SourceText::Fail, which throws.
 */
#include "AnimationManifest.h"

#include <optional>
#include <pugixml.hpp>

#include "XmlText.h"
#include "ecs/components/Enums.h"

namespace kelvane::content {

namespace {

AnimationFrame ParseFrame(const SourceText& source, int line, const SpriteSheet& sheet,
                          const std::string& word, float duration) {
    // "step2:0.3" gives the name "step2" and 0.3 seconds. Without a colon, substr takes the whole
    // word and the line's duration stays.
    const std::size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    if (colon != std::string::npos) {
        duration = ParseFloat(source, line, word.substr(colon + 1));
    }
    const Frame* frame = sheet.FindFrame(name);
    // Fail does not return, so the pointer can be dereferenced below.
    if (frame == nullptr) source.Fail(line, "the sheet has no frame '" + name + "'");
    if (duration <= 0) source.Fail(line, "frame '" + name + "' needs a positive duration");
    return {sheet.FrameUv(*frame), duration};
}

}  // namespace

std::vector<Animation> ParseAnimationManifest(const SourceText& source) {
    std::vector<Animation> animations;
    std::optional<SpriteSheet> sheet;
    std::string entity;
    std::string folder;
    for (const SourceLine& line : source.Lines()) {
        const std::vector<std::string> w = Words(line.text);
        if (w.empty()) continue;
        if (w[0] == "sprites" && w.size() == 2) {
            // The path is relative to the manifest's folder, not the working directory.
            sheet = LoadSpriteSheet(source.Path().parent_path() / w[1]);
        } else if (w[0] == "entity" && w.size() == 2) {
            if (EntityTypeFromName(w[1]) == EntityType::None) {
                source.Fail(line.number, "'" + w[1] + "' is not an entity type");
            }
            entity = w[1];
            // Every 'entity' line resets the folder, so a 'folder' line counts only when it comes
            // after it.
            folder = "Assets/Animation/" + entity;
        } else if (w[0] == "folder" && w.size() == 2) {
            folder = w[1];
        } else if (w[0] == "anim" && w.size() >= 4) {
            if (!sheet || entity.empty()) {
                source.Fail(line.number, "'sprites' and 'entity' must come before 'anim'");
            }
            Animation animation{entity, w[1], sheet->Key(), folder, {}};
            const float duration = ParseFloat(source, line.number, w[2]);
            // Words 0 to 2 are the keyword, name and seconds. The size check above guarantees at
            // least one frame.
            for (std::size_t i = 3; i < w.size(); ++i) {
                animation.frames.push_back(ParseFrame(source, line.number, *sheet, w[i], duration));
            }
            animations.push_back(std::move(animation));
        } else {
            source.Fail(line.number, "unknown line '" + w[0] + "'");
        }
    }
    return animations;
}

std::string AnimationXml(const Animation& animation) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(animation.FileStem().c_str());
    AddValue(root, "EntityType", "Name", animation.entityType);
    AddValue(root, "AnimationState", "Name", animation.name);
    AddValue(root, "Spritesheet", "Path", animation.sheetKey);
    AddValue(root, "SpriteCount", "TotalCount", std::to_string(animation.frames.size()));
    pugi::xml_node frames = root.append_child("SpriteFrames");
    for (std::size_t i = 0; i < animation.frames.size(); ++i) {
        const AnimationFrame& frame = animation.frames[i];
        // Frame elements count from 1, so three frames become Frame1, Frame2 and Frame3. pugixml
        // copies names and values, which lets the temporary strings go.
        pugi::xml_node node = frames.append_child(("Frame" + std::to_string(i + 1)).c_str());
        node.append_attribute("Point1").set_value(Vec2Text(frame.uv.point1).c_str());
        node.append_attribute("Point2").set_value(Vec2Text(frame.uv.point2).c_str());
        node.append_attribute("Duration").set_value(Number(frame.duration).c_str());
    }
    return XmlText(document);
}

}  // namespace kelvane::content
