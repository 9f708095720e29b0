#include "core/RenderSettings.h"

#include <string>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/TransformComponent.h"

namespace kelvane {
namespace {

// The levels of game-script index 3 outline the camera frame one zoom step out.
constexpr std::uint64_t kWideFrameScriptIndex = 3;

// The windows the pictures are laid out for, in pixels: the menus, cutscenes,
// screens and the levels' HUD for the shipped 1280 by 720, the pause menu
// (its window of 750 by 500 units at the levels' zoom) for 1920 by 1080. Any
// other window shows the same layout whole, as large as it fits.
constexpr glm::vec2 kScreenDesign{1280.0f, 720.0f};
constexpr glm::vec2 kLevelOverlayDesign{1920.0f, 1080.0f};

bool IsLevel(std::uint64_t index) {
    return index == 3 || index == 7 || index == 8;
}

// An overlay is open: the pause menu, or a menu's page loaded over its scene
// (the levels keep the pause menu's entities loaded while it is closed).
bool OverlayOpen(const Engine& engine) {
    const std::string& preset = engine.uiPresets.CurrentPreset();
    return engine.world.gameFlow.PauseMenuOpen || (!preset.empty() && preset != "Pause");
}

// In game mode, what rides on the camera keeps still and fits the window; the
// screens without play fit whole, world and all.
void FitToWindow(Engine& engine, RenderFrameSettings& settings) {
    FrameView& view = settings.view;
    const GameCamera& camera = engine.gameCamera;
    const int width = engine.window->CurrentWidth();
    const int height = engine.window->CurrentHeight();
    if (width <= 0 || height <= 0) {
        settings.overlayView = settings.pinnedView = {view.projection, view.view};
        return;
    }
    const bool level = IsLevel(engine.world.currentGameScriptIndex);
    const float zoom = camera.GetZoom();
    settings.pinnedView = camera.FitDesign(kScreenDesign / zoom, width, height);
    settings.overlayView =
        level ? camera.FitDesign(kLevelOverlayDesign / zoom, width, height) : settings.pinnedView;
    if (!level) {
        view.projection = settings.pinnedView.projection;
        view.view = settings.pinnedView.view;
    }
    settings.pins.camera = FindCameraEntity(engine);
    settings.pins.hideSceneText = OverlayOpen(engine);
}

// The line matrices come from the editor camera in both modes; the scene matrices come from the
// camera of the current mode.
FrameView MakeFrameView(Engine& engine) {
    FrameView view;
    view.lineProjection = engine.editorCamera.GetProjection();
    view.lineView = engine.editorCamera.GetView();
    if (engine.world.editorEnabled) {
        // The light and the lit shader's camera sit over the middle of the
        // scene viewport's image.
        const FrameBuffer& target = *engine.renderer.EditorFrameBuffer();
        const glm::vec3& eye = engine.editorCamera.position;
        // For a 1280x720 target and an eye at (100, 50), the centre is (740, 410).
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
    if (engine.world.editorEnabled) {
        settings.overlayView = settings.pinnedView = {settings.view.projection, settings.view.view};
    } else {
        FitToWindow(engine, settings);
    }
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
