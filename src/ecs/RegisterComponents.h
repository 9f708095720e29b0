#pragma once

#include "ecs/EcsCore.h"

namespace kelvane {

// Registers the twenty component records. The order fixes each record's type
// index and signature bit, which scene files and systems rely on.
void RegisterAllComponents(EcsCore& ecs);

}  // namespace kelvane
