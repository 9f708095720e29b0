/*
 * Gathers what one frame needs from the engine and hands it to RenderFrame along with the system's
 * entities and its reusable draw lists. MakeSettings collects the view, window size, outlines and
 * grid anew each frame, so editor changes show up in the next one. The event handlers write
 * straight into an entity's render or texture component, where later frames find the new values,
 * and skip entities that lack the component.
 */
#include "systems/RenderSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/CameraControl.h"
#include "graphics/RenderFrame.h"

namespace kelvane {
namespace {

// The levels of game-script index 3 outline the camera frame one zoom step out.
constexpr std::uint64_t kWideFrameScriptIndex = 3;

// Lines are drawn with the editor camera in both modes; only the scene's own projection, view and
// light position depend on whether the editor is on.
FrameView MakeFrameView(Engine& engine) {
    FrameView view;
    view.lineProjection = engine.editorCamera.GetProjection();
    view.lineView = engine.editorCamera.GetView();
    if (engine.editorEnabled) {
        // The light and the lit shader's camera sit over the middle of the
        // scene viewport's image.
        const FrameBuffer& target = *engine.renderer.EditorFrameBuffer();
        const glm::vec3& eye = engine.editorCamera.position;
        // For an 800 by 600 image and an eye at (10, 20) the centre is (410, 320). Dividing by
        // 2.0f keeps the half pixel of odd sizes.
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

// The viewport's selected entity; the entity at list position 0 (the scene's
// camera) is never outlined.
std::vector<Entity> OutlinedEntities(const Engine& engine) {
    const auto index = engine.selectedGameEntity;
    // An index past the end is possible when the list has become shorter than the selection, and
    // gives an empty list like index 0.
    if (index == 0 || index >= engine.gameEntities.size()) {
        return {};
    }
    return {engine.gameEntities[index]};
}

std::optional<CameraFrame> MakeCameraFrame(Engine& engine) {
    const Entity camera = FindCameraEntity(engine);
    if (camera == kNoEntity) {
        return std::nullopt;
    }
    float zoom = engine.gameCamera.GetZoom();
    // The frame is the view size divided by the zoom. With a 1280 by 720 view and zoom 1 it
    // measures 1280 by 720; script index 3 raises the zoom to 2 and gives 640 by 360. The zoom
    // must not be zero.
    if (engine.currentGameScriptIndex == kWideFrameScriptIndex) {
        zoom += 1.0f;
    }
    const glm::vec2 size{engine.window->ViewWidth() / zoom, engine.window->ViewHeight() / zoom};
    // The transform is fetched without a check, so the camera entity needs to have one.
    return CameraFrame{engine.ecs.GetComponent<TransformComponent>(camera).Position, size};
}

RenderFrameSettings MakeSettings(Engine& engine, bool debugBoxes) {
    RenderFrameSettings settings;
    settings.editorEnabled = engine.editorEnabled;
    settings.debugBoxes = debugBoxes;
    settings.view = MakeFrameView(engine);
    settings.windowWidth = engine.window->CurrentWidth();
    settings.windowHeight = engine.window->CurrentHeight();
    // Outlines and the camera frame belong to the editor and are left at their defaults in the
    // game. The grid below follows its own switch in either mode.
    if (engine.editorEnabled) {
        settings.outlined = OutlinedEntities(engine);
        settings.cameraFrame = MakeCameraFrame(engine);
    }
    if (engine.tileGrid.show) {
        // A borrowed pointer: the settings must not be used after the engine's grid is gone.
        settings.grid = &engine.tileGrid;
    }
    return settings;
}

}  // namespace

void RenderSystem::Update() {
    Engine& engine = GetEngine();
    RenderFrame(engine.renderer, engine.ecs, entities, MakeSettings(engine, showDebugBoxes),
                lists_);
}

bool RenderSystem::OnSwitchTexture(SwitchTexture event) {
    if (auto* texture = FindComponent<TextureComponent>(event.entity)) {
        texture->TexturePath = event.texturePath;
    }
    return false;
}

bool RenderSystem::OnSwitchLayer(SwitchLayer event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Layer = event.layer;
    }
    return false;
}

bool RenderSystem::OnSwitchColour(SwitchColour event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Colour = event.colourName;
    }
    return false;
}

bool RenderSystem::OnChangeTextureUV(ChangeTextureUV event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        // Both corners are replaced together, so the texture area never mixes an old corner with a
        // new one.
        render->Point1 = event.uvMin;
        render->Point2 = event.uvMax;
    }
    return false;
}

bool RenderSystem::OnChangeInvisibility(ChangeInvisibility event) {
    if (auto* render = FindComponent<RenderComponent>(event.entity)) {
        render->Invisible = event.invisible;
    }
    return false;
}

}  // namespace kelvane
