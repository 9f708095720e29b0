/*
 * Loads an entity document once and stamps out copies of it. The constructor reads the file twice:
 * with pugixml to record which value elements each component holds, and into the reader from which
 * Place builds entities. Failures are thrown as SourceError.
 */
#include "EntityTemplate.h"

#include <pugixml.hpp>

#include "SourceText.h"
#include "ecs/components/TransformComponent.h"
#include "format/ComponentReader.h"

namespace kelvane::content {

EntityTemplate::EntityTemplate(const std::filesystem::path& file) : file_(file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        throw SourceError("cannot read the entity template " + file.string());
    }
    root_ = document.document_element().name();
    for (pugi::xml_node component : document.document_element().children()) {
        if (component.type() != pugi::node_element) continue;
        // Indexing adds the component even when it has no value elements, so the layout still
        // lists it with an empty set.
        auto& values = layout_[component.name()];
        for (pugi::xml_node value : component.children()) {
            if (value.type() == pugi::node_element) values.insert(value.name());
        }
    }
    reader_.LoadFile(file.string());
}

Entity EntityTemplate::Place(EcsCore& ecs, glm::vec2 position) {
    const Entity entity = ecs.CreateEntity();
    // The reader is shared by all copies, so each one must start again from the top of the
    // document.
    reader_.Reset();
    reader_.EnterChild(root_);
    // Read where the template stands, so that values kept relative to the
    // entity (the collider's pivot) stay as the template has them.
    ReadEntityComponents(reader_, ecs, entity, nullptr);
    if (!ecs.HasComponent<TransformComponent>(entity)) {
        throw SourceError(file_.string() + ": the template has no Transform");
    }
    ecs.GetComponent<TransformComponent>(entity).Position = position;
    return entity;
}

}  // namespace kelvane::content
