/*
 * Declares a System with an update step and one method taking its event by value.
 */
#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class AudioSystem : public System {
public:
    void Update() override;
    bool OnSetPausedAudio(SetPausedAudio event);
};

}  // namespace kelvane
