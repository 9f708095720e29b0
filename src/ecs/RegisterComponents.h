#pragma once

#include "ecs/EcsCore.h"

namespace kelvane {

// Registers every record of ComponentTypes, in its order, which fixes each
// record's type index and signature bit.
void RegisterAllComponents(EcsCore& ecs);

}  // namespace kelvane
