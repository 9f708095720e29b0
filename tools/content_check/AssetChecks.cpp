/*
 * Checks a content tree's animation files, textures, PNGs and sounds, adding each problem to a
 * shared Report and carrying on, so one run lists as many as it can. CheckAssets, at the end,
 * drives the rest: animation files come first because they yield the map from (entity type, state
 * name) to file that the required-animation and initial-state checks look things up in. The PNG
 * and sound checks need no such map and read files under Assets directly. Content that breaks a
 * rule is an error, while required animations and fixed textures that do not exist yet are only
 * warnings.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Checks.h"
#include "Image.h"
#include "LookedUpNames.h"
#include "format/GameNames.h"
#include "platform/FileSystem.h"

namespace kelvane::content {

namespace {

using AnimationKey = std::pair<std::string, std::string>;  // (entity type, name)

// Parses "x y". An absent or empty attribute leaves (-1, -1), and "0.5" alone leaves y at -1, so
// the caller's 0..1 test rejects missing numbers without a separate error path.
glm::vec2 Vec2(pugi::xml_attribute attribute) {
    glm::vec2 value{-1, -1};
    std::istringstream(attribute.as_string()) >> value.x >> value.y;
    return value;
}

// An empty key and WHITE name no file, so neither is looked up on disk.
bool IsKey(const std::string& key) {
    return key != "WHITE" && !key.empty();
}

void CheckTextureKey(const ContentTree& tree, const std::filesystem::path& file,
                     const std::string& key, Report& report) {
    if (!IsKey(key)) return;
    // A key with a forward slash is reported for its form alone; whether the file exists is not
    // tested until the slashes are right.
    if (key.find('/') != std::string::npos) {
        report.Error(file, "texture key '" + key + "' must use backslashes");
    } else if (!tree.Exists(KeyToRelative(key))) {
        report.Error(file, "texture '" + key + "' does not exist: it would draw white");
    }
}

// The returned map points into the files owned by the tree, so the tree must outlive it.
std::map<AnimationKey, const XmlFile*> CheckAnimationFiles(const ContentTree& tree,
                                                           Report& report) {
    std::map<AnimationKey, const XmlFile*> found;
    for (const auto& file : tree.animations) {
        const pugi::xml_node root = file->Root();
        if (root.name() != file->path.stem().string()) {
            report.Error(file->path,
                         "the root element must be named " + file->path.stem().string());
        }
        const AnimationKey key{root.child("EntityType").attribute("Name").as_string(),
                               root.child("AnimationState").attribute("Name").as_string()};
        // emplace keeps the first file for a key, so later lookups use that one and each further
        // duplicate is reported under its own path.
        if (!found.emplace(key, file.get()).second) {
            report.Error(file->path, "a second file for " + key.first + " " + key.second);
        }
        // These states must not have a file at all; CheckInitialStates likewise skips names that
        // are animation tags.
        if (IsAnimationTag(key.second) ||
            (key.second == "Idle" && (key.first == "Arrow" || key.first == "ExplosiveArrow" ||
                                      key.first == "BreakableWall"))) {
            report.Error(file->path, key.second + " must have no animation file for " + key.first);
        }
        CheckTextureKey(tree, file->path, root.child("Spritesheet").attribute("Path").as_string(),
                        report);
        // A missing or unreadable TotalCount reads as 0, so it is reported here and the frame loop
        // does not run.
        const unsigned count = root.child("SpriteCount").attribute("TotalCount").as_uint();
        if (count == 0) report.Error(file->path, "needs at least one frame");
        // Frames are found by name from Frame1 up to the count: with TotalCount 3 and no Frame2,
        // the lookup gives an empty node, which the !frame test below reports.
        for (unsigned k = 1; k <= count; ++k) {
            const pugi::xml_node frame =
                root.child("SpriteFrames").child(("Frame" + std::to_string(k)).c_str());
            const glm::vec2 a = Vec2(frame.attribute("Point1")),
                            b = Vec2(frame.attribute("Point2"));
            // Point1 must not lie right of or above Point2: "0.5 0" with "0.25 1" fails because
            // 0.5 > 0.25. Equal coordinates pass.
            const bool inside =
                a.x >= 0 && a.y >= 0 && b.x <= 1 && b.y <= 1 && a.x <= b.x && a.y <= b.y;
            if (!frame || !inside || frame.attribute("Duration").as_float() <= 0) {
                report.Error(file->path,
                             "Frame" + std::to_string(k) +
                                 " needs UV corners inside 0..1, lower-left first, and a duration");
            }
        }
    }
    return found;
}

// Every state an entity starts in has its file, and the entity's first UVs
// are that animation's first frame, so nothing jumps on the first step.
void CheckInitialStates(const ContentTree& tree,
                        const std::map<AnimationKey, const XmlFile*>& files, Report& report) {
    for (const auto* list : {&tree.scenes, &tree.maps, &tree.entityFiles}) {
        for (const auto& file : *list) {
            for (pugi::xml_node entity : Entities(file->Root())) {
                CheckTextureKey(
                    tree, file->path,
                    entity.child("Texture").child("TexturePath").attribute("Name").as_string(),
                    report);
                // A fixed texture still to be drawn is reported once, below.
                const std::string particles =
                    entity.child("ParticleEmitter").child("Texture").attribute("Name").as_string();
                if (std::find(names::FixedTextures().begin(), names::FixedTextures().end(),
                              particles) == names::FixedTextures().end()) {
                    CheckTextureKey(tree, file->path, particles, report);
                }
                const pugi::xml_node state = entity.child("Animation").child("AnimationState");
                // Only entities with both a state and a timer are held to the rules below; the
                // texture checks above apply to every entity.
                if (!state || !entity.child("Animation").child("Timer")) continue;
                const std::string name = state.attribute("CurrentState").as_string();
                if (IsAnimationTag(name)) continue;
                const auto found = files.find({TypeOf(entity), name});
                if (found == files.end()) {
                    report.Error(file->path, NameOf(entity) + " starts in " + name +
                                                 ", which has no animation file for " +
                                                 TypeOf(entity));
                    continue;
                }
                const pugi::xml_node first =
                    found->second->Root().child("SpriteFrames").child("Frame1");
                const pugi::xml_node uv = entity.child("Render").child("Animation");
                // Exact float comparison works because both sides go through the same parser, so
                // "0.5" and "0.50" agree. An entity without a Render/Animation element is not
                // compared.
                if (uv && (Vec2(uv.attribute("Point1")) != Vec2(first.attribute("Point1")) ||
                           Vec2(uv.attribute("Point2")) != Vec2(first.attribute("Point2")))) {
                    report.Error(file->path,
                                 NameOf(entity) + ": its UVs are not the first frame of " + name);
                }
            }
        }
    }
}

void CheckPngs(const ContentTree& tree, Report& report) {
    for (const auto& path : platform::ListDirectory(tree.root / "Assets", true)) {
        if (path.extension() != ".png" && path.extension() != ".PNG") continue;
        const auto relative = std::filesystem::relative(path, tree.root);
        const std::optional<Image> image = DecodePng(path);
        if (!image) {
            report.Error(relative, "is not a readable PNG");
            continue;
        }
        const int w = image->width, h = image->height;
        if (w > 4096 || h > 4096) report.Error(relative, "is larger than 4096 texels on a side");
        // Stops at the first opaque corner, so an image gets at most one corner error.
        for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
            if (image->At(x, y).a != 0) {
                report.Error(relative, "corners must be transparent: UV (0,0) shows them");
                break;
            }
        }
        for (const Rgba& p : image->pixels) {
            if (p.a != 0 && p.a != 255) {
                report.Error(relative, "has partial alpha, which blends with the clear colour");
                break;
            }
        }
    }
}

// The samples stay empty unless a 16-bit data chunk was read, which CheckSounds relies on to
// reject other files.
struct Wav {
    int bits = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks after the 12-byte header. Returns nothing for a file that cannot be read,
// has the wrong signature, or has a chunk claiming more bytes than remain.
std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    // Assembles a little-endian value starting from its highest byte: 10 00 00 00 gives 16. The
    // caller must keep at + 3 inside the file.
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    Wav wav;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            // The payload starts at at + 8, with the channel count 2 bytes in and the bit depth 14
            // bytes in. Both are 16-bit fields, hence the mask on the 32-bit read.
            wav.channels = static_cast<int>(u32(at + 10) & 0xffff);
            // The data branch tests this value, so the fmt chunk has to come before the data chunk
            // for samples to be kept.
            wav.bits = static_cast<int>(u32(at + 22) & 0xffff);
        } else if (id == "data" && wav.bits == 16) {
            wav.samples.resize(size / 2);
            // The bytes are copied unswapped, which presumes a little-endian host like the file
            // format.
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, wav.samples.size() * 2);
        }
        // Chunks are padded to even length, and the size field leaves the pad byte out: a size of
        // 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return wav;
}

void CheckSounds(const ContentTree& tree, Report& report) {
    for (const std::string& path : names::FixedSounds()) {
        if (!tree.Exists(path)) report.Error(path, "is missing: the game plays it");
    }
    for (const auto& scene : tree.scenes) {
        for (pugi::xml_node entity : Entities(scene->Root())) {
            for (const char* element : {"AudioPath", "AudioPath2"}) {
                const std::string path =
                    entity.child("Audio").child(element).attribute("Path").as_string();
                if (!path.empty() && !tree.Exists(path)) {
                    report.Error(scene->path,
                                 NameOf(entity) + " plays " + path + ", which is missing");
                }
            }
        }
    }
    for (const auto& path : platform::ListDirectory(tree.root / "Assets", true)) {
        if (path.extension() != ".wav") continue;
        const auto relative = std::filesystem::relative(path, tree.root);
        const std::optional<Wav> wav = ReadWav(path);
        // The empty test also guards front() and back() below.
        if (!wav || wav->bits != 16 || wav->samples.empty()) {
            report.Error(relative, "must be a 16-bit PCM WAV");
            continue;
        }
        int peak = 0;
        // Widening to int before abs lets -32768 become 32768, which a 16-bit value cannot hold.
        for (std::int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Full scale is 32768, and 32768 × 10^(-1/20) is about 29204.
        if (peak > 29204) report.Error(relative, "peaks above -1 dBFS");
        // Effects start and end at rest; music loops are checked by their seam.
        const bool effect = relative.generic_string().starts_with("Assets/SFX/");
        const int first = std::abs(wav->samples.front()), last = std::abs(wav->samples.back());
        // 330 is about one percent of full scale, so near-silent ends are accepted.
        if (effect && (first > 330 || last > 330))
            report.Error(relative, "starts or ends with a click");
    }
}

}  // namespace

void CheckAssets(const ContentTree& tree, Report& report) {
    const auto files = CheckAnimationFiles(tree, report);
    // Grouped by entity type so that each type gets one warning listing its missing names, instead
    // of one warning per animation.
    std::map<std::string, std::vector<std::string>> missing;
    for (const auto& key : names::RequiredAnimations()) {
        if (!files.contains(key)) missing[key.first].push_back(key.second);
    }
    for (const auto& [type, list] : missing) {
        std::string text;
        for (const std::string& name : list) text += " " + name;
        report.Warning("Assets/Animation/" + type,
                       std::to_string(list.size()) + " animations do not exist yet:" + text);
    }
    CheckInitialStates(tree, files, report);
    for (const std::string& key : names::FixedTextures()) {
        if (!tree.Exists(KeyToRelative(key)))
            report.Warning(KeyToRelative(key), "does not exist yet");
    }
    CheckPngs(tree, report);
    CheckSounds(tree, report);
}

}  // namespace kelvane::content
