/*
 * Keeps one handler per name in an ordered map; the index overloads turn the index into a name and
 * use the same lookup.
 */
#include "input/ActionRegistry.h"

#include <utility>

#include "input/InputAction.h"

namespace kelvane {

// Registering a name again replaces its earlier handler.
void ActionRegistry::RegisterAction(std::string name, ActionHandler handler) {
    handlers_.insert_or_assign(std::move(name), std::move(handler));
}

const ActionHandler* ActionRegistry::Find(std::string_view name) const {
    const auto found = handlers_.find(name);
    return found != handlers_.end() ? &found->second : nullptr;
}

const ActionHandler* ActionRegistry::Find(int index) const {
    return Find(ActionName(index));
}

void ActionRegistry::InvokeAction(std::string_view name) const {
    // Calling an empty std::function throws, so a registered but empty handler is skipped.
    if (const ActionHandler* handler = Find(name); handler && *handler) {
        (*handler)();
    }
}

void ActionRegistry::InvokeAction(int index) const {
    InvokeAction(ActionName(index));
}

}  // namespace kelvane
