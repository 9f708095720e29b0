#include "format/EntityWriter.h"

#include "ecs/EcsCore.h"
#include "format/ComponentElements.h"
#include "serialization/ISerializer.h"

namespace kelvane {
namespace {

using elements::Attribute;
using elements::Form;
using FileIndex = std::map<Entity, std::size_t>;

// Writes the value elements of one component record under its element.
class ValueWriter {
public:
    // `kept` lists the value elements to write; null writes them all.
    ValueWriter(ISerializer& writer, const FileIndex& fileIndex,
                const std::set<std::string, std::less<>>* kept)
        : w_(writer), fileIndex_(fileIndex), kept_(kept) {}

    template <typename... Attributes>
    void Value(const char* element, const Attributes&... attributes) {
        if (Kept(element) && (Writable(attributes) && ...)) {
            Required(element, attributes...);
        }
    }

    template <typename... Attributes>
    void Trigger(const char* element, const Attributes&... attributes) {
        Value(element, attributes...);
    }

    template <typename... Attributes>
    void Required(const char* element, const Attributes&... attributes) {
        w_.PushChild(element);
        (Write(attributes), ...);
        w_.Pop();
    }

    template <typename Body>
    void Group(const char* element, Body&& body) {
        w_.PushChild(element);
        Nested(body);
        w_.Pop();
    }

    template <typename Items, typename Body>
    void Numbered(const char* element, const Items& items, Body&& body) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (Kept(element + std::to_string(k + 1))) {
                w_.PushIndexedChild(element, k + 1);
                Nested([&] { body(items[k]); });
                w_.Pop();
            }
        }
    }

    template <typename Items, typename Body>
    void List(const char* element, const char* countAttribute, const char* item, const Items& items,
              Body&& body) {
        if (!Kept(element)) {
            return;
        }
        w_.PushChild(element);
        w_.WriteUnsigned(countAttribute, items.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            w_.PushIndexedChild(item, k + 1);
            Nested([&] { body(items[k]); });
            w_.Pop();
        }
        w_.Pop();
    }

private:
    // A layout names the elements directly under the component only.
    bool Kept(std::string_view element) const {
        return kept_ == nullptr || depth_ > 0 || kept_->contains(element);
    }

    template <typename Body>
    void Nested(Body&& body) {
        ++depth_;
        body();
        --depth_;
    }

    template <Form F, typename Field>
    bool Writable(const Attribute<F, Field>& a) const {
        if constexpr (F == Form::EntityRef) {
            return fileIndex_.contains(a.field);
        }
        return true;
    }

    template <Form F, typename Field>
    void Write(const Attribute<F, Field>& a) {
        if constexpr (F == Form::Float) {
            w_.WriteFloat(a.name, a.field);
        } else if constexpr (F == Form::Int) {
            w_.WriteInt(a.name, a.field);
        } else if constexpr (F == Form::Count) {
            w_.WriteUnsigned(a.name, a.field);
        } else if constexpr (F == Form::Index) {
            // Indices are unsigned in files; a negative one has no file form.
            w_.WriteUnsigned(a.name, a.field < 0 ? 0 : static_cast<std::uint64_t>(a.field));
        } else if constexpr (F == Form::Bool) {
            w_.WriteBool(a.name, a.field);
        } else if constexpr (F == Form::Text) {
            w_.WriteString(a.name, a.field);
        } else if constexpr (F == Form::Vec2) {
            w_.WriteVec2(a.name, a.field);
        } else if constexpr (F == Form::XY) {
            w_.WriteFloat("X", a.field.x);
            w_.WriteFloat("Y", a.field.y);
        } else if constexpr (F == Form::Name) {
            w_.WriteString(a.name, std::string(a.names->name(a.field)));
        } else if constexpr (F == Form::EntityRef) {
            w_.WriteInt(a.name, static_cast<int>(fileIndex_.at(a.field)));
        }
    }

    ISerializer& w_;
    const FileIndex& fileIndex_;
    const std::set<std::string, std::less<>>* kept_;
    int depth_ = 0;
};

class EntityElementWriter {
public:
    EntityElementWriter(ISerializer& writer, EcsCore& ecs, Entity entity,
                        const FileIndex& fileIndex, const ValueLayout* layout)
        : w_(writer), ecs_(ecs), entity_(entity), fileIndex_(fileIndex), layout_(layout) {}

    template <typename Record, typename Describe>
    void Component(const char* element, Describe&& describe) {
        if (!ecs_.HasComponent<Record>(entity_)) {
            return;
        }
        const Record& record = ecs_.GetComponent<Record>(entity_);
        w_.PushChild(element);
        ValueWriter values(w_, fileIndex_, KeptValues(element));
        describe(values, record);
        w_.Pop();
    }

private:
    const std::set<std::string, std::less<>>* KeptValues(std::string_view element) const {
        if (layout_ == nullptr) {
            return nullptr;
        }
        const auto found = layout_->find(element);
        return found == layout_->end() ? nullptr : &found->second;
    }

    ISerializer& w_;
    EcsCore& ecs_;
    Entity entity_;
    const FileIndex& fileIndex_;
    const ValueLayout* layout_;
};

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount,
                   const EntityFileExtras& extras) {
    FileIndex fileIndex;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        fileIndex[entities[i]] = i;
    }
    writer.Reset();
    writer.PushChild(root);
    if (withTotalCount) {
        writer.PushChild("Entities");
        writer.WriteUnsigned("TotalCount", entities.size());
        writer.Pop();
    }
    if (extras.rootValues) {
        extras.rootValues(writer);
    }
    for (std::size_t i = 0; i < entities.size(); ++i) {
        writer.PushIndexedChild("Entity", i);
        if (extras.entityPrefix) {
            extras.entityPrefix(writer, entities[i]);
        }
        const ValueLayout* layout = extras.layout ? extras.layout(entities[i]) : nullptr;
        EntityElementWriter components(writer, ecs, entities[i], fileIndex, layout);
        elements::ForEachComponent(components);
        writer.Pop();
    }
    writer.Reset();
}

}  // namespace

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount) {
    WriteEntities(writer, ecs, root, entities, withTotalCount, {});
}

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, const EntityFileExtras& extras) {
    WriteEntities(writer, ecs, root, entities, true, extras);
}

}  // namespace kelvane
