/*
 * Collects the engine state that decides which keys are live, with the flow flags passed by
 * pointer.
 */
#include "input/InputContext.h"

#include "core/Engine.h"

namespace kelvane {

InputContext InputContextOf(Engine& engine) {
    return InputContext{engine.currentGameScriptIndex, engine.uiPresets.CurrentPreset(),
                        engine.playing, &engine.gameFlow};
}

}  // namespace kelvane
