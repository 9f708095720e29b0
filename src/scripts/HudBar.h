#pragma once

#include <array>

#include "scripts/ContextScript.h"

namespace kelvane {

// One row of a bar's fill table: above `tenths` tenths of the maximum, the
// sheet's window runs from `left` to `right`.
struct BarWindow {
    int tenths;
    float left;
    float right;
};

// The health and adrenaline bars. Each bar is a left cap, a body and a right
// cap: the caps (tagged by their animation state) show while the value is
// above 0 or above nine tenths; the body slides a window over a strip that
// is full on its left and empty on its right.
class HudBar : public ContextScript {
public:
    struct Look {
        const char* startCap;
        const char* endCap;
        glm::vec2 startMin, startMax;
        glm::vec2 endMin, endMax;
        std::array<BarWindow, 8> windows;
        // The window at or below one tenth, for values from `lowest.tenths` on.
        BarWindow lowest;
    };

    void Init(Entity entity) override;
    void Update(Entity entity) override;

protected:
    HudBar(ActionContext& context, const Look& look) : ContextScript(context), look_(look) {}

    // The bar's value and maximum, or false while there is no player.
    virtual bool Read(int& value, int& maximum) = 0;

private:
    const Look& look_;
};

// Health, out of 100.
class HPBehaviour : public HudBar {
public:
    explicit HPBehaviour(ActionContext& context);

private:
    bool Read(int& value, int& maximum) override;
};

// Adrenaline, out of the player's maximum as read when the bar starts; the
// body keeps its window while the meter is empty. The bar flashes red when
// the meter could not pay for a skill.
class AdrenalineMeterBehaviour : public HudBar {
public:
    explicit AdrenalineMeterBehaviour(ActionContext& context);

    void Init(Entity entity) override;
    void Update(Entity entity) override;

private:
    bool Read(int& value, int& maximum) override;

    int maximum_ = 100;
};

}  // namespace kelvane
