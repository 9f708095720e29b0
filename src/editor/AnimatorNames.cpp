/*
 * Supplies the two fixed name lists that the Animator picks from by index. State names are
 * assembled once, on first use, from literal and generated parts; tag names are a plain list. Both
 * are static, so the returned references stay valid between calls.
 */
#include "editor/AnimatorNames.h"

namespace kelvane {
namespace {

std::vector<std::string> BuildStateNames() {
    // These 21 repeat the entity state names in enum order, without "None".
    std::vector<std::string> names = {
        "Idle",     "Inactive",   "IdleLeft",  "IdleRight", "IdleUp",     "IdleDown",
        "MoveLeft", "MoveRight",  "MoveUp",    "MoveDown",  "AttackLeft", "AttackRight",
        "AttackUp", "AttackDown", "DashUp",    "DashDown",  "DashLeft",   "DashRight",
        "Death",    "DeathLeft",  "DeathRight"};
    for (int step = 1; step <= 20; ++step) {
        names.push_back("PMState" + std::to_string(step));
    }
    for (const char* style : {"TornadoStyle", "LeftFireballStyle", "RightFireballStyle",
                              "UpFireballStyle", "DownFireballStyle"}) {
        names.emplace_back(style);
    }
    // Gives 3 weapons x 4 directions x 3 phases = 36 names, from "LeftBowStyleP1" to
    // "DownStaffStyleP3".
    for (const char* weapon : {"Bow", "Sword", "Staff"}) {
        for (const char* direction : {"Left", "Right", "Up", "Down"}) {
            for (const char* phase : {"P1", "P2", "P3"}) {
                names.push_back(std::string(direction) + weapon + "Style" + phase);
            }
        }
    }
    for (const char* screen :
         {"GraveyardScreen", "Star1Screen", "Star2Screen", "Star3Screen", "PlayerWinScreen"}) {
        names.emplace_back(screen);
    }
    return names;
}

}  // namespace

const std::vector<std::string>& AnimatorStateNames() {
    static const std::vector<std::string> names = BuildStateNames();
    return names;
}

const std::vector<std::string>& AnimatorTagNames() {
    // "None" is entry 0, the Animator's default tagIndex, and SaveAnimation refuses it until a tag
    // is chosen.
    static const std::vector<std::string> names = {
        "None",     "Player",        "Enemy", "PauseMenu", "Object",   "Tornado",
        "Fireball", "BreakableWall", "Arrow", "Wall",      "UIObject", "EnemyProjectile"};
    return names;
}

}  // namespace kelvane
