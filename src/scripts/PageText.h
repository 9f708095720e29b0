#pragma once

#include <string>
#include <string_view>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// The open overlay's entity of that name, or kNoEntity. The settings pages
// fill their words in by name, so a page's file only places them.
Entity FindOverlayEntity(World& world, std::string_view name);
void SetOverlayText(World& world, std::string_view name, const std::string& text);
// Moves and sizes the page's highlight frame over a row.
void PlaceOverlayFrame(World& world, std::string_view name, float y, float height);

}  // namespace kelvane
