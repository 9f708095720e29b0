/*
 * Drives one frame through the renderer, whose batch, line queue and point lights are shared by
 * the passes, so their order matters. Classifying the entities fills the draw lists that the later
 * passes read. Debug boxes, grid and outlines collect in one line queue, which the editor draws
 * with a single call.
 */
#include "graphics/RenderFrame.h"

#include "ecs/EcsCore.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/DrawLists.h"
#include "graphics/Renderer.h"

namespace kelvane {
namespace {

void QueueEditorLines(Renderer& renderer, EcsCore& ecs, const RenderFrameSettings& settings) {
    LineQueue& lines = renderer.Lines();
    for (const Entity entity : settings.outlined) {
        // The range test comes first, so the other two checks see only ids below MAX_ENTITIES.
        if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
            !ecs.HasComponent<TransformComponent>(entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        // Position is the centre: at (10, 10) with scale (4, 2) the outline runs from (8, 9) to
        // (12, 11). Rotation is not applied.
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
        if (set == nullptr) {
            continue;
        }
        for (const GridLine& line : *set) {
            lines.Push(LineQueue::kLineKind, line.Start, line.End);
        }
    }
}

}  // namespace

void RenderFrame(Renderer& renderer, EcsCore& ecs, const EntitySet& entities,
                 const RenderFrameSettings& settings, DrawLists& lists) {
    const bool editor = settings.editorEnabled;
    renderer.SetFrameView(settings.view);
    if (editor) {
        renderer.BeginEditorTarget();
    }
    if (renderer.HasParticles()) {
        renderer.DrawParticles();
    }
    lists.Clear();
    ClassifyEntities(ecs, entities, lists,
                     editor && settings.debugBoxes ? &renderer.Lines() : nullptr);
    if (settings.grid) {
        QueueGridLines(renderer.Lines(), *settings.grid);
    }
    renderer.DrawTextList(ecs, lists.text);
    renderer.DrawEntityList(ecs, lists.ui);
    renderer.DrawEntityList(ecs, lists.objects);
    renderer.DrawWorldLayers(ecs, lists);
    if (editor) {
        QueueEditorLines(renderer, ecs, settings);
        renderer.DrawLines();
    }
    // This must come before the editor target ends, or the last world quads would land in the
    // window instead.
    renderer.FlushPending();
    if (editor) {
        renderer.EndEditorTarget(settings.windowWidth, settings.windowHeight);
    }
    renderer.EndFrame(editor);
}

}  // namespace kelvane
