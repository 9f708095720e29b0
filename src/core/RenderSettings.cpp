#include "core/RenderSettings.h"

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/TransformComponent.h"

namespace kelvane {
namespace {

// The levels of game-script index 3 outline the camera frame one zoom step out.
constexpr std::uint64_t kWideFrameScriptIndex = 3;

FrameView MakeFrameView(Engine& engine) {
    FrameView view;
    view.lineProjection = engine.editorCamera.GetProjection();
    view.lineView = engine.editorCamera.GetView();
    if (engine.world.editorEnabled) {
        // The light and the lit shader's camera sit over the middle of the
        // scene viewport's image.
        const FrameBuffer& target = *engine.renderer.EditorFrameBuffer();
        const glm::vec3& eye = engine.editorCamera.position;
        const glm::vec2 centre{target.width / 2.0f + eye.x, target.height / 2.0f + eye.y};
        view.projection = view.lineProjection;
        view.view = view.lineView;
        view.cameraPosition = {centre, eye.z};
        view.lightTarget = centre;
    } else {
        const glm::vec3 target = GetCameraTarget(engine);
        view.projection = engine.gameCamera.GetProjection();
        view.view = engine.gameCamera.GetView();
        view.cameraPosition = target;
        view.lightTarget = {target.x, target.y};
    }
    return view;
}

// The editor's selection; an entity that died since it was chosen is not
// outlined.
std::vector<Entity> OutlinedEntities(const Engine& engine) {
    std::vector<Entity> outlined;
    for (const Entity entity : engine.world.editorOutlined) {
        if (entity < MAX_ENTITIES && engine.world.ecs.IsAlive(entity)) {
            outlined.push_back(entity);
        }
    }
    return outlined;
}

std::optional<CameraFrame> MakeCameraFrame(Engine& engine) {
    const Entity camera = FindCameraEntity(engine);
    if (camera == kNoEntity) {
        return std::nullopt;
    }
    float zoom = engine.gameCamera.GetZoom();
    if (engine.world.currentGameScriptIndex == kWideFrameScriptIndex) {
        zoom += 1.0f;
    }
    const glm::vec2 size{engine.window->ViewWidth() / zoom, engine.window->ViewHeight() / zoom};
    // The game centres its camera on the player; a stopped editor leaves the
    // Camera entity where the scene put it, so the frame shows the player's.
    EcsCore& ecs = engine.world.ecs;
    const Entity player = ecs.GetPlayer();
    const bool hasPlayer = player < MAX_ENTITIES && ecs.IsAlive(player) &&
                           ecs.HasComponent<TransformComponent>(player) &&
                           ecs.HasComponent<EntityComponent>(player) &&
                           ecs.GetComponent<EntityComponent>(player).Type == EntityType::Player;
    const Entity centred = hasPlayer ? player : camera;
    return CameraFrame{ecs.GetComponent<TransformComponent>(centred).Position, size};
}

}  // namespace

RenderFrameSettings MakeRenderSettings(Engine& engine, bool debugBoxes) {
    RenderFrameSettings settings;
    settings.editorEnabled = engine.world.editorEnabled;
    settings.debugBoxes = debugBoxes;
    settings.view = MakeFrameView(engine);
    settings.windowWidth = engine.window->CurrentWidth();
    settings.windowHeight = engine.window->CurrentHeight();
    if (engine.world.editorEnabled) {
        settings.outlined = OutlinedEntities(engine);
        settings.cameraFrame = MakeCameraFrame(engine);
    }
    const TileGrid& grid = engine.world.tileGrid;
    if (grid.show) {
        const GridCorners& corners = grid.Corners();
        settings.grid = GridOutline{{corners.topLeft.x, corners.bottomRight.y},
                                    {corners.bottomRight.x, corners.topLeft.y},
                                    &grid.ColumnLines(),
                                    &grid.RowLines()};
    }
    return settings;
}

}  // namespace kelvane
