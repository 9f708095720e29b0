/*
 * Draws the health and adrenaline bars by writing texture windows into render records. The shared
 * Update asks the derived bar for its value and maximum through Read, then treats an entity with
 * an animation record as a cap and one without as the body. The Look tables hold the coordinates,
 * so both bars run the same steps; the adrenaline bar sets its colour afterwards.
 */
#include "scripts/HudBar.h"

#include <limits>

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

constexpr int kHealthMaximum = 100;
// A refused skill's flash: red, plain, red again, this long each, so that
// even a slow frame shows it.
constexpr float kFlashPeriod = 0.2f;

// HudBar keeps a reference to its Look, so the tables must outlive the scripts, which namespace
// scope ensures. Windows run from high to low because Update takes the first row that matches.
const HudBar::Look kHealthLook{
    "StartHealthBuffer",
    "EndHealthBuffer",
    {0.2f, 0.286f},
    {0.3f, 0.429f},
    {0.1f, 0.286f},
    {0.2f, 0.429f},
    {{{8, 0.3f, 0.6f},
      {7, 0.3f, 0.675f},
      {6, 0.3f, 0.75f},
      {5, 0.3f, 0.825f},
      {4, 0.3f, 0.9f},
      {3, 0.3875f, 0.9f},
      {2, 0.475f, 0.9f},
      {1, 0.5625f, 0.9f}}},
    {std::numeric_limits<int>::min(), 0.65f, 0.9f},
};

// Below 1 adrenaline the body keeps the window it has.
const HudBar::Look kAdrenalineLook{
    "StartAdrenalineBuffer",
    "EndAdrenalineBuffer",
    {0.2f, 0.0f},
    {0.3f, 0.2f},
    {0.429f, 0.0f},
    {0.571f, 0.2f},
    {{{8, 0.37f, 0.52f},
      {7, 0.37f, 0.565f},
      {6, 0.37f, 0.61f},
      {5, 0.37f, 0.655f},
      {4, 0.37f, 0.7f},
      {3, 0.415f, 0.7f},
      {2, 0.46f, 0.7f},
      {1, 0.505f, 0.7f}}},
    {1, 0.55f, 0.7f},
};

void ShowCap(RenderComponent& render, bool shown, glm::vec2 uvMin, glm::vec2 uvMax) {
    render.Point1 = shown ? uvMin : glm::vec2{0.0f};
    render.Point2 = shown ? uvMax : glm::vec2{0.0f};
}

}  // namespace

void HudBar::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void HudBar::Update(Entity entity) {
    auto* render = Find<RenderComponent>(entity);
    int value = 0;
    int maximum = 0;
    if (render == nullptr || !Read(value, maximum)) {
        return;
    }
    // Integer division rounds the tenth down: a maximum of 125 gives 12, so the end cap appears
    // above 108.
    const int tenth = maximum / 10;
    if (const auto* animation = Find<AnimationComponent>(entity)) {
        if (animation->AnimationState == look_.startCap) {
            ShowCap(*render, value > 0, look_.startMin, look_.startMax);
        } else if (animation->AnimationState == look_.endCap) {
            ShowCap(*render, value > 9 * tenth, look_.endMin, look_.endMax);
        }
        return;
    }
    // With a maximum of 100, a value of 45 fails rows 8 to 5 and matches row 4, since 45 is above
    // 40; exactly 40 falls to row 3. Just the x coordinates are written, so the window's vertical
    // extent stays as it was.
    for (const BarWindow& window : look_.windows) {
        if (value > window.tenths * tenth) {
            render->Point1.x = window.left;
            render->Point2.x = window.right;
            return;
        }
    }
    // The health bar's last row takes any value, the adrenaline bar's only a
    // value of at least 1.
    if (value >= look_.lowest.tenths) {
        render->Point1.x = look_.lowest.left;
        render->Point2.x = look_.lowest.right;
    }
}

HPBehaviour::HPBehaviour(ActionContext& context) : HudBar(context, kHealthLook) {}

bool HPBehaviour::Read(int& value, int& maximum) {
    const auto* combat = FindPlayerCombat(TheWorld());
    if (combat == nullptr) {
        return false;
    }
    value = combat->Health;
    maximum = kHealthMaximum;
    return true;
}

AdrenalineMeterBehaviour::AdrenalineMeterBehaviour(ActionContext& context)
    : HudBar(context, kAdrenalineLook) {}

// Without a player HudBar::Init is not reached, so the stage is left as it was.
void AdrenalineMeterBehaviour::Init(Entity entity) {
    // The bar's scale is the player's own maximum, so it waits for a player.
    if (const auto* combat = FindPlayerCombat(TheWorld())) {
        maximum_ = static_cast<int>(combat->AdrenalineMaximum);
        HudBar::Init(entity);
    }
}

void AdrenalineMeterBehaviour::Update(Entity entity) {
    HudBar::Update(entity);
    auto* render = Find<RenderComponent>(entity);
    const auto* combat = FindPlayerCombat(TheWorld());
    if (render == nullptr || combat == nullptr) {
        return;
    }
    // The timer is cut into periods and the even ones are red: 0.5 lies in period 2 (red), 0.3 in
    // period 1 (white), 0.1 in period 0 (red). The test for above zero is needed because a timer
    // of zero would also count as period 0.
    const float cue = combat->RefusedSkillTimer;
    const bool red = cue > 0.0f && static_cast<int>(cue / kFlashPeriod) % 2 == 0;
    render->Colour = red ? "RED" : "WHITE";
}

bool AdrenalineMeterBehaviour::Read(int& value, int& maximum) {
    const auto* combat = FindPlayerCombat(TheWorld());
    if (combat == nullptr) {
        return false;
    }
    // Truncation makes 0.9 count as 0, which hides the start cap and leaves the body's window
    // alone.
    value = static_cast<int>(combat->Adrenaline);
    maximum = maximum_;
    return true;
}

}  // namespace kelvane
