/*
 * Logs one warning per script object and never changes the entity's stage.
 */
#include "scripts/PendingScript.h"

#include "base/Log.h"

namespace kelvane {

void PendingScript::Init(Entity) {
    if (!reported_) {
        reported_ = true;
        Log()->warn("{}: not built yet", name_);
    }
}

}  // namespace kelvane
