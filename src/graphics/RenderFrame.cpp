/*
 * Sorts the frame's entities into lists, then draws the lists pass by pass through one renderer.
 * Nothing here sets a depth: the order of the calls alone decides what covers what, and an earlier
 * pass hides a later one. The renderer holds a single current view that each draw uses, so the
 * view is set again whenever the next pass may need a different one. Lines queued along the way
 * wait in the renderer until the editor draws them or the end of the frame drops them.
 */
#include "graphics/RenderFrame.h"

#include "ecs/EcsCore.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/DrawLists.h"
#include "graphics/Renderer.h"
#include "graphics/TextureRegistry.h"

namespace kelvane {
namespace {

// Outlines run from the centre by half the scale each way: position (100, 50) with scale (40, 20)
// gives corners (80, 40) and (120, 60). Rotation is not applied, so a turned sprite still gets an
// upright box.
void QueueEditorLines(Renderer& renderer, EcsCore& ecs, const RenderFrameSettings& settings) {
    LineQueue& lines = renderer.Lines();
    for (const Entity entity : settings.outlined) {
        // The list may name entities that have gone or have no transform. The range test stands
        // first so that an id past the limit reaches neither of the lookups after it.
        if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
            !ecs.HasComponent<TransformComponent>(entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        lines.PushRectangle(transform.Position - transform.Scale / 2.0f,
                            transform.Position + transform.Scale / 2.0f);
    }
    if (settings.cameraFrame) {
        const CameraFrame& frame = *settings.cameraFrame;
        lines.PushRectangle(frame.centre - frame.size / 2.0f, frame.centre + frame.size / 2.0f);
    }
}

void QueueGridLines(LineQueue& lines, const GridOutline& grid) {
    lines.PushRectangle(grid.lowerLeft, grid.upperRight);
    for (const auto* set : {grid.columns, grid.rows}) {
        // Either set of inner lines may be absent; the outline is still queued.
        if (set == nullptr) {
            continue;
        }
        for (const GridLine& line : *set) {
            lines.Push(LineQueue::kLineKind, line.Start, line.End);
        }
    }
}

// Replaces only the two sprite matrices. The line matrices, camera position and light target
// remain the frame's own, so debug lines land in the same place whichever view is current.
FrameView WithMatrices(const FrameView& frame, const DesignView& matrices) {
    FrameView view = frame;
    view.projection = matrices.projection;
    view.view = matrices.view;
    return view;
}

// Skips an empty list: each list drawn costs a batch of its own.
template <typename List>
void DrawInView(Renderer& renderer, EcsCore& ecs, const FrameView& view, const List& list) {
    // The view stays set after a draw and is left untouched for an empty list, so a caller can't
    // rely on either and sets the view itself before its next draw.
    if (!list.empty()) {
        renderer.SetFrameView(view);
        renderer.DrawEntityList(ecs, list);
    }
}

// The red share is pushed first: of two quads in one batch the first shows.
void DrawHealthBars(Renderer& renderer, const std::vector<HealthBar>& bars) {
    if (bars.empty()) {
        return;
    }
    const std::string kWhite(TextureRegistry::kWhiteKey);
    renderer.BeginBatch();
    for (const HealthBar& bar : bars) {
        // A 40 by 6 bar at (100, 50) with fraction 0.25 gets a red quad 10 wide. Its left edge is
        // x = 80, so the quad is centred at x = 85 and spans 80 to 90.
        const float width = bar.size.x * bar.fraction;
        const glm::vec2 left = bar.centre - glm::vec2{bar.size.x / 2.0f, 0.0f};
        renderer.DrawSprite({}, kWhite,
                            {left + glm::vec2{width / 2.0f, 0.0f}, 0.0f, {width, bar.size.y}},
                            "RED", 1.0f);
        // Two units more in each direction leave a dark border one unit wide on every side of the
        // bar.
        renderer.DrawSprite({}, kWhite, {bar.centre, 0.0f, bar.size + glm::vec2{2.0f, 2.0f}},
                            "BLACK", 1.0f);
    }
    renderer.FlushQuads();
    renderer.ResetBatch();
}

}  // namespace

void RenderFrame(Renderer& renderer, EcsCore& ecs, const EntitySet& entities,
                 const RenderFrameSettings& settings, DrawLists& lists) {
    const bool editor = settings.editorEnabled;
    const FrameView overlay = WithMatrices(settings.view, settings.overlayView);
    const FrameView pinned = WithMatrices(settings.view, settings.pinnedView);
    // Set before the particles, the first thing drawn, which use whatever view is current.
    renderer.SetFrameView(settings.view);
    renderer.SetPinnedView(pinned);
    if (editor) {
        renderer.BeginEditorTarget();
    }
    if (renderer.HasParticles()) {
        renderer.DrawParticles();
    }
    // The caller's lists are refilled every frame, so last frame's entities must go first.
    lists.Clear();
    ClassifyEntities(ecs, entities, lists,
                     editor && settings.debugBoxes ? &renderer.Lines() : nullptr, settings.pins);
    if (settings.grid) {
        QueueGridLines(renderer.Lines(), *settings.grid);
    }
    // Each pass draws the overlays, then the level's pinned pieces, then the
    // world, each in its own view.
    renderer.SetFrameView(overlay);
    renderer.DrawTextList(ecs, lists.overlay.text);
    renderer.SetFrameView(pinned);
    renderer.DrawTextList(ecs, lists.pinned.text);
    renderer.SetFrameView(settings.view);
    renderer.DrawTextList(ecs, lists.text);
    DrawInView(renderer, ecs, overlay, lists.overlay.ui);
    DrawInView(renderer, ecs, pinned, lists.pinned.ui);
    renderer.SetFrameView(settings.view);
    renderer.DrawEntityList(ecs, lists.ui);
    DrawInView(renderer, ecs, pinned, lists.pinned.objects);
    renderer.SetFrameView(settings.view);
    // The bars come before the objects and world layers so that they show over both.
    DrawHealthBars(renderer, settings.healthBars);
    renderer.DrawEntityList(ecs, lists.objects);
    renderer.DrawWorldLayers(ecs, lists);
    if (editor) {
        QueueEditorLines(renderer, ecs, settings);
        renderer.DrawLines();
    }
    // The world layers leave their last batch unflushed. It has to go out before the editor target
    // is left, or it would miss that target, and before EndFrame, which empties the batch and the
    // point lights it needs.
    renderer.FlushPending();
    if (editor) {
        renderer.EndEditorTarget(settings.windowWidth, settings.windowHeight);
    }
    renderer.EndFrame(editor);
}

}  // namespace kelvane
