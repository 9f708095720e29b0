#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kelvane {

using ActionHandler = std::function<void()>;

// The handler of every input action, under the action's name. Game input
// calls handlers by index, replays by the recorded name.
class ActionRegistry {
public:
    void RegisterAction(std::string name, ActionHandler handler);

    // The handler registered under the name, or null.
    const ActionHandler* Find(std::string_view name) const;
    // The handler of the action with this index, or null.
    const ActionHandler* Find(int index) const;

    // Calls the handler; an unregistered name or index does nothing.
    void InvokeAction(std::string_view name) const;
    void InvokeAction(int index) const;

    std::size_t Size() const { return handlers_.size(); }

private:
    std::map<std::string, ActionHandler, std::less<>> handlers_;
};

}  // namespace kelvane
