/*
 * Moves a volume knob to match the audio system. Data flows one way, from volume to position: the
 * animation state picks which volume to read, and an entity with another state, or lacking one of
 * the three records, stays where it is.
 */
#include "scripts/SettingsSlider.h"

#include <cmath>

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/SliderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "scripts/SettingsWidget.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {

void SettingsSlider::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void SettingsSlider::Update(Entity entity) {
    const auto* animation = Find<AnimationComponent>(entity);
    const auto* slider = Find<SliderComponent>(entity);
    auto* transform = Find<TransformComponent>(entity);
    if (animation == nullptr || slider == nullptr || transform == nullptr) {
        return;
    }
    const AudioSystem& audio = *TheWorld().ecs.GetSystem<AudioSystem>();
    float volume = 0.0f;
    if (animation->AnimationState == "BGMSlider") {
        volume = audio.BgmVolume();
    } else if (animation->AnimationState == "SFXSlider") {
        volume = audio.SfxVolume();
    } else {
        return;
    }
    // With a range from -100 to 100 a tenth is 20, so 7 tenths of volume put the knob at 40. The
    // step is positive whatever the order of the ends, so MinRange must be the end with the
    // smaller x.
    const float tenth = std::abs(slider->MinRange - slider->MaxRange) / 10.0f;
    transform->Position.x = slider->MinRange + static_cast<float>(VolumeTenths(volume)) * tenth;
}

}  // namespace kelvane
