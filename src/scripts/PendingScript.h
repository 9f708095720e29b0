#pragma once

#include <string>

#include "systems/level/ScriptSystem.h"

namespace kelvane {

// Holds the place of a registered script whose behaviour is not built yet: it
// says so the first time an entity runs it and otherwise leaves the entity
// waiting.
class PendingScript : public Script {
public:
    explicit PendingScript(std::string name) : name_(std::move(name)) {}

    void Init(Entity entity) override;

private:
    std::string name_;
    bool reported_ = false;
};

}  // namespace kelvane
