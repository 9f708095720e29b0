#pragma once

namespace kelvane {

class EcsCore;

// Subscribes every system's event handlers, in the order that fixes delivery
// order. Called once, after the systems are registered.
void SubscribeEventHandlers(EcsCore& ecs);

}  // namespace kelvane
