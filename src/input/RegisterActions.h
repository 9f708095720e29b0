#pragma once

#include "input/ActionContext.h"
#include "input/ActionRegistry.h"

namespace kelvane {

// Every input action under its name, 0 to 55.
ActionRegistry BuildActionRegistry(ActionContext& context);

}  // namespace kelvane
