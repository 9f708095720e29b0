#pragma once

#include <filesystem>
#include <string>

#include "ecs/EcsCore.h"
#include "format/EntityWriter.h"
#include "serialization/TextDeserializer.h"

namespace kelvane::content {

// An entity document (a file whose root holds component elements) that the
// builder places copies of. Copies are read by the engine's loader, and keep
// the value elements the template holds when they are written, so what the
// template leaves to the loader's defaults stays left out.
class EntityTemplate {
public:
    explicit EntityTemplate(const std::filesystem::path& file);

    // A new entity with the template's components, moved to `position`.
    Entity Place(EcsCore& ecs, glm::vec2 position);

    const ValueLayout& Layout() const { return layout_; }

private:
    std::filesystem::path file_;
    std::string root_;
    TextDeserializer reader_;
    ValueLayout layout_;
};

}  // namespace kelvane::content
