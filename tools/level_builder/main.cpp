// Builds a level's scene file and map file from an ASCII map and its legend.
#include <cstdio>
#include <cstring>
#include <string>

#include "LevelWriter.h"
#include "OutputFile.h"
#include "Preview.h"
#include "ToolMain.h"
#include "ecs/components/TransformComponent.h"

namespace {

// Goes to RunTool as the help text. A raw string keeps the line breaks and quotes as typed, but a
// closing parenthesis directly followed by a double quote would end it early. main takes out the
// preview options itself and leaves the rest to RunTool.
const char* const kUsage = R"(usage: level_builder [--root DIR] [--preview PNG] [--preview-scale P]
                     [--preview-view PNG] LEVEL

Writes DIR/Scenes/<scene>.xml and, when the scene has a map,
DIR/MapData/<scene>.xml (default DIR: the current folder). --preview also draws the whole level from its tile sprites
(P pixels per world unit, default 0.5), with trigger boxes outlined;
--preview-view draws what a 1280 x 720 window shows around the player start.

Level source ('#' starts a comment):
  scene NAME            the scene name (root element of both files)
  prefab NAME           instead: writes DIR/Assets/Prefabs/<NAME>.xml, an
                        editor prefab of the placed entities (no camera)
  grid NAME             instead: writes DIR/GridData/<NAME>.xml, an editor
                        grid of the map's cells (no player)
  tileset FILE          sprite source holding the tile frames
  templates FOLDER      entity templates of the camera and of every cell kind
                        without its own: Camera, Floor, Wall, WallBlocker,
                        BreakableWall, Prop, TriggerBox (.xml)
  cell UNITS            world units per grid cell (default 32)
  seed N                picks among tile variants
  origin X Y            world position of the map's top-left corner
                        (default: the map is centred on 0 0)
  attach FILE X Y [tile=T]  an entity template whose ParentChild names its
                        parent (0 the camera, 1 the player), placed at offset
                        X Y, showing tile T of the tile set if given
  legend ... end        one line per map character:
      C floor TILE...                walkable ground (variants by hash)
      C wall TILE... [edge-s=T,T]    solid cell; edge-n/s/e/w tiles are used
                                     when that neighbour shows another character
      C breakable TILE under=F audio=PATH     breakable wall over a blocker cell
      C player template=FILE under=F [offset=DXxDY]  the player start (one)
      C enemy template=FILE under=F [children=FILE[:TILE],...]
                                     children ride on the enemy (shadow,
                                     effects) and draw from the tile set
      C item template=FILE under=F [TILE] [name=N]  an entity of its own
                                     template at the cell centre: pick-ups,
                                     lit braziers, the collapse controller
      C trigger script=NAME [name=N] under=F  touching cells form one box
      C prop TILE under=F [box=WxH] [size=WxH] [layer=L] [name=N]
  map ... end           rows of legend characters, all the same width
  entities ... end      one line per entity placed at a position, after the
                        map's: TEMPLATE X Y [key=value...] (TEMPLATE names a
                        file of the templates folder; "quote" values with
                        spaces). Keys: name, size=WxH, script, flag=true
                        (the script's scratch flag), texture, uv=U1xV1,U2xV2,
                        layer, hidden=true, colour, text, spacing, font=small
                        or large, parent=INDEX (or @NAME of an entity
                        placed before), offset=XxY, anim, frame-time=S
                        (how long anim's first frame shows before the
                        next; without it the first step moves on), audio,
                        audio2, tile=NAME (a frame of the tileset). A scene
                        without a map needs a tileset only for tile=.
)";

// What a 1280 x 720 window shows at the start: 640 x 360 world units around
// the player, two pixels per unit.
kelvane::content::Image RenderPlayerView(kelvane::content::LevelFiles& files,
                                         const std::vector<kelvane::Entity>& all,
                                         const std::filesystem::path& root) {
    // Scene entity 1 is the player when the level has a map; in a scene without one it is the
    // first placed entity, and the view centres on that. at() throws std::out_of_range if there is
    // no second entity.
    const glm::vec2 centre =
        files.ecs.GetComponent<kelvane::TransformComponent>(files.scene.at(1)).Position;
    // Half the visible size: 1280 / 2 / 2 = 320 and 720 / 2 / 2 = 180. A player at (100, 50) gives
    // a window from (-220, -130) to (420, 230).
    const glm::vec2 half{320, 180};
    // The scale belongs with the half size above: 640 x 2 = 1280 and 360 x 2 = 720, so changing
    // one alone changes the picture's size.
    return kelvane::content::RenderPreview(files.ecs, all, root, 2.0f,
                                           std::pair{centre - half, centre + half});
}

}  // namespace

// Takes the picture options out of the command line and hands what remains to RunTool, whose
// callback receives the level source and the output root. The callback builds and saves the level,
// then draws the requested pictures from the same entities.
int main(int argc, char** argv) {
    using namespace kelvane::content;
    std::string preview;
    std::string view;
    // At this default a 32-unit cell is drawn 16 pixels wide.
    float scale = 0.5f;
    // Slot 0 keeps the program name, so RunTool sees the usual argv layout.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // An option counts only with an argument after it; as the last word it drops through to
        // rest.
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
            // The increment steps over the value, so --preview a.png cave leaves only cave in
            // rest. A repeated option keeps its last value.
            preview = argv[++i];
        } else if (std::strcmp(argv[i], "--preview-view") == 0 && i + 1 < argc) {
            view = argv[++i];
        } else if (std::strcmp(argv[i], "--preview-scale") == 0 && i + 1 < argc) {
            scale = std::stof(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    return RunTool(static_cast<int>(rest.size()), rest.data(), kUsage,
                   [&](const auto& source, const auto& root) {
                       const LevelSource level = ParseLevel(SourceText::Load(source));
                       // A scene without a map may name no tileset, so an empty sheet takes its
                       // place.
                       const SpriteSheet tiles =
                           level.tileset.empty() ? SpriteSheet{} : LoadSpriteSheet(level.tileset);
                       LevelFiles files;
                       BuildLevel(level, tiles, files);
                       // Saving comes before drawing, so the level files are already written if a
                       // picture fails.
                       SaveLevel(files, root);
                       // A copy, since RenderPlayerView still needs files.scene with the player at
                       // index 1. List order does not decide what is on top: RenderPreview goes by
                       // layer and entity id.
                       std::vector<kelvane::Entity> all = files.scene;
                       all.insert(all.end(), files.map.begin(), files.map.end());
                       if (!preview.empty()) {
                           const Image image = RenderPreview(files.ecs, all, root, scale);
                           WriteOutput(".", preview, EncodePng(image));
                       }
                       if (!view.empty()) {
                           WriteOutput(".", view, EncodePng(RenderPlayerView(files, all, root)));
                       }
                   });
}
