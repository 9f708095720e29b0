/*
 * Turns an AnimationClip into an XML element tree and back. The root element's name is derived
 * from the path on both sides, so a file renamed on disk no longer matches its own root. Loading
 * and saving share no table of names: an element or attribute changed in one function must be
 * changed in the other. Sibling order doesn't matter to the loader, which starts from the root for
 * each element.
 */
#include "world/AnimationFile.h"

#include "ecs/components/Enums.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"

namespace kelvane {
namespace {

// The reader's cursor only walks down, so every element is reached by a
// fresh walk from the root.
void EnterFromRoot(TextDeserializer& reader, const std::string& root, const std::string& child) {
    reader.Reset();
    reader.EnterChild(root);
    reader.EnterChild(child);
}

std::string ReadStringAt(TextDeserializer& reader, const std::string& root,
                         const std::string& child, const std::string& attribute) {
    EnterFromRoot(reader, root, child);
    std::string value;
    reader.ReadString(attribute.c_str(), value);
    return value;
}

}  // namespace

std::string AnimationRootName(const std::string& path) {
    // "Anim\Walk.xml" gives "Walk". Without a separator the whole path is the name, and without
    // ".xml" find returns npos, so substr keeps everything. The cut is at the first ".xml":
    // "Walk.xml.bak" also gives "Walk".
    const std::size_t separator = path.find_last_of("/\\");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    return name.substr(0, name.find(".xml"));
}

AnimationClip LoadAnimationFile(const std::string& path) {
    TextDeserializer reader;
    reader.LoadFile(path);
    const std::string root = AnimationRootName(path);

    AnimationClip clip;
    // The type is stored by name, so a clip survives a save and load only if EntityTypeFromName
    // undoes EntityTypeName.
    clip.entityType = EntityTypeFromName(ReadStringAt(reader, root, "EntityType", "Name"));
    clip.name = ReadStringAt(reader, root, "AnimationState", "Name");
    clip.sheetPath = ReadStringAt(reader, root, "Spritesheet", "Path");

    EnterFromRoot(reader, root, "SpriteCount");
    std::uint64_t count = 0;
    reader.ReadUnsigned("TotalCount", count);
    // A count above the frames present fails at the first missing frame, so
    // it never reserves or loops beyond what the file holds.
    for (std::uint64_t k = 1; k <= count; ++k) {
        // After a frame is read the cursor stands inside it, so the next one needs a new walk from
        // the root.
        EnterFromRoot(reader, root, "SpriteFrames");
        reader.EnterIndexedChild("Frame", k);
        AnimationFrame frame;
        reader.ReadVec2("Point1", frame.Point1);
        reader.ReadVec2("Point2", frame.Point2);
        reader.ReadFloat("Duration", frame.Duration);
        clip.frames.push_back(frame);
    }
    return clip;
}

bool SaveAnimationFile(const std::string& path, const AnimationClip& clip) {
    TextSerializer writer;
    writer.PushChild(AnimationRootName(path));
    // Each call pops what it pushed, leaving the writer at the root for the next element.
    const auto writeChild = [&](const std::string& element, const std::string& attribute,
                                const std::string& value) {
        writer.PushChild(element);
        writer.WriteString(attribute, value);
        writer.Pop();
    };
    writeChild("EntityType", "Name", std::string(EntityTypeName(clip.entityType)));
    writeChild("AnimationState", "Name", clip.name);
    writeChild("Spritesheet", "Path", clip.sheetPath);
    writer.PushChild("SpriteCount");
    // The loader loops up to this count, so it has to equal the number of frames written below. A
    // clip without frames is saved with 0 and loads back empty, which AnimationLibrary then
    // refuses.
    writer.WriteUnsigned("TotalCount", clip.frames.size());
    writer.Pop();
    writer.PushChild("SpriteFrames");
    for (std::size_t k = 0; k < clip.frames.size(); ++k) {
        // Frame indices start at 1, as in the loader's loop; popping each frame returns to
        // SpriteFrames, which makes the frames siblings.
        writer.PushIndexedChild("Frame", k + 1);
        writer.WriteVec2("Point1", clip.frames[k].Point1);
        writer.WriteVec2("Point2", clip.frames[k].Point2);
        writer.WriteFloat("Duration", clip.frames[k].Duration);
        writer.Pop();
    }
    return writer.Save(path);
}

}  // namespace kelvane
