#include "format/ComponentReader.h"

#include "base/Log.h"
#include "ecs/EcsCore.h"
#include "format/ComponentElements.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

using Bookmark = TextDeserializer::Bookmark;
using elements::Attribute;
using elements::Form;

// More stored particles than this is a broken file, not an emitter.
constexpr std::uint64_t kMaxStoredParticles = 10000;

// Ids in files name entities of the same file by their index; anything
// outside the id range would later be used as an entity.
Entity ParentFromFile(int id, const TextDeserializer& reader) {
    if (id < 0 || id >= static_cast<int>(MAX_ENTITIES)) {
        Log()->warn("EntityAttached ID {} in file '{}' names no entity; the link is dropped", id,
                    reader.FileName());
        return kNoEntity;
    }
    return static_cast<Entity>(id);
}

// Reads the value elements of one component element into its record. Every
// value is read from a fresh descent, as if from the root, so an element's
// place among its siblings never matters, only its name; bookmarks spare the
// walk from the root itself.
class ValueReader {
public:
    ValueReader(TextDeserializer& reader, Bookmark component)
        : reader_(reader), parent_(component) {}

    bool Triggered() const { return triggered_; }
    // Whether the element being read holds that value element: what Value
    // read, as Value finds the same first child of the name.
    bool Found(const char* element) const {
        reader_.Return(parent_);
        return reader_.TryEnterChild(element);
    }

    // Whether the value element was there to read.
    template <typename... Attributes>
    bool Value(const char* element, const Attributes&... attributes) {
        reader_.Return(parent_);
        if (!reader_.TryEnterChild(element)) {
            return false;
        }
        (Read(attributes), ...);
        return true;
    }

    template <typename... Attributes>
    void Trigger(const char* element, const Attributes&... attributes) {
        triggered_ = Value(element, attributes...);
    }

    template <typename... Attributes>
    void Required(const char* element, const Attributes&... attributes) {
        reader_.Return(parent_);
        reader_.EnterChild(element);
        (Read(attributes), ...);
    }

    template <typename Body>
    void Group(const char* element, Body&& body) {
        reader_.Return(parent_);
        reader_.EnterChild(element);
        Inside(reader_.Mark(), body);
    }

    template <typename Items, typename Body>
    void Numbered(const char* element, Items& items, Body&& body) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            reader_.Return(parent_);
            if (reader_.TryEnterIndexedChild(element, k + 1)) {
                Inside(reader_.Mark(), [&] { body(items[k]); });
            }
        }
    }

    template <typename Items, typename Body>
    void List(const char* element, const char* countAttribute, const char* item, Items& items,
              Body&& body) {
        reader_.Return(parent_);
        if (!reader_.TryEnterChild(element)) {
            return;
        }
        const Bookmark container = reader_.Mark();
        std::uint64_t count = 0;
        reader_.ReadUnsigned(countAttribute, count);
        if (count > kMaxStoredParticles) {
            throw TextParseException(std::string(element) + " " + countAttribute + " " +
                                     std::to_string(count) + " is more than " +
                                     std::to_string(kMaxStoredParticles) + " in file '" +
                                     reader_.FileName() + "'");
        }
        items.resize(count);
        for (std::uint64_t k = 0; k < count; ++k) {
            reader_.Return(container);
            reader_.EnterIndexedChild(item, k + 1);
            Inside(reader_.Mark(), [&] { body(items[k]); });
        }
    }

private:
    template <typename Body>
    void Inside(Bookmark element, Body&& body) {
        const Bookmark outer = parent_;
        parent_ = element;
        body();
        parent_ = outer;
    }

    template <Form F, typename Field>
    void Read(const Attribute<F, Field>& a) {
        if constexpr (F == Form::Float) {
            reader_.ReadFloat(a.name, a.field);
        } else if constexpr (F == Form::Int) {
            reader_.ReadInt(a.name, a.field);
        } else if constexpr (F == Form::Count) {
            reader_.ReadUnsigned(a.name, a.field);
        } else if constexpr (F == Form::Index) {
            a.field = static_cast<int>(Unsigned(a.name));
        } else if constexpr (F == Form::Bool) {
            reader_.ReadBool(a.name, a.field);
        } else if constexpr (F == Form::Text) {
            reader_.ReadString(a.name, a.field);
        } else if constexpr (F == Form::Vec2) {
            reader_.ReadVec2(a.name, a.field);
        } else if constexpr (F == Form::XY) {
            reader_.ReadFloat("X", a.field.x);
            reader_.ReadFloat("Y", a.field.y);
        } else if constexpr (F == Form::Name) {
            a.field = a.names->value(reader_.ReadText(a.name));
        } else if constexpr (F == Form::EntityRef) {
            int id = 0;
            reader_.ReadInt(a.name, id);
            a.field = ParentFromFile(id, reader_);
        }
    }

    std::uint64_t Unsigned(const char* attribute) {
        std::uint64_t value = 0;
        reader_.ReadUnsigned(attribute, value);
        return value;
    }

    TextDeserializer& reader_;
    Bookmark parent_;
    bool triggered_ = false;
};

// What one entity's reading knows beyond its records: where it stands, so
// that its collider sits there, and what the loader's bookkeeping needs.
struct EntityReading {
    const glm::vec2* placement;
    glm::vec2 position{0.0f};
    LoadedEntityFacts facts;
};

// What reading a component does besides filling its record from the file,
// once its element has been read; `added` tells whether the record is added.
template <typename Record>
void Settle(Record&, const ValueReader&, bool, EntityReading&, const TextDeserializer&) {}

void Settle(EntityComponent& record, const ValueReader&, bool added, EntityReading& e,
            const TextDeserializer&) {
    if (added) {
        e.facts.hasType = true;
        e.facts.type = record.Type;
    }
}

void Settle(TransformComponent& record, const ValueReader&, bool, EntityReading& e,
            const TextDeserializer&) {
    if (e.placement != nullptr) {
        record.Position = *e.placement;
    }
    e.position = record.Position;
}

void Settle(RigidBodyComponent& record, const ValueReader&, bool, EntityReading&,
            const TextDeserializer& reader) {
    // A body without positive mass would move to infinity on its first push.
    if (!(record.Mass > 0.0f)) {
        const float kept = RigidBodyComponent{}.Mass;
        Log()->warn("Mass {} in file '{}' is not positive; the body keeps mass {}", record.Mass,
                    reader.FileName(), kept);
        record.Mass = kept;
    }
}

void Settle(ColliderComponent& record, const ValueReader&, bool, EntityReading& e,
            const TextDeserializer&) {
    // The Pivot values are read but a collider always sits on its entity's position.
    record.Box.Pivot = e.position;
}

void Settle(AnimationComponent& record, const ValueReader& values, bool, EntityReading& e,
            const TextDeserializer&) {
    if (values.Found("AnimationState")) {
        e.facts.animationName = record.AnimationState;
    }
}

class EntityReader {
public:
    EntityReader(TextDeserializer& reader, EcsCore& ecs, Entity entity, const glm::vec2* placement)
        : reader_(reader),
          ecs_(ecs),
          entity_(entity),
          element_(reader.Mark()),
          e_{placement, glm::vec2{0.0f}, {}} {}

    // Adds the record of a component whose element holds its trigger, with the
    // defaults a file leaves in place.
    template <typename Record, typename Describe>
    void Component(const char* element, Describe&& describe) {
        reader_.Return(element_);
        if (!reader_.TryEnterChild(element)) {
            return;
        }
        Record record;
        ValueReader values(reader_, reader_.Mark());
        describe(values, record);
        Settle(record, values, values.Triggered(), e_, reader_);
        if (values.Triggered()) {
            ecs_.AddComponent(entity_, std::move(record));
        }
    }

    const LoadedEntityFacts& Facts() const { return e_.facts; }

private:
    TextDeserializer& reader_;
    EcsCore& ecs_;
    Entity entity_;
    Bookmark element_;
    EntityReading e_;
};

}  // namespace

LoadedEntityFacts ReadEntityComponents(TextDeserializer& reader, EcsCore& ecs, Entity entity,
                                       const glm::vec2* placement) {
    EntityReader components(reader, ecs, entity, placement);
    elements::ForEachComponent(components);
    return components.Facts();
}

}  // namespace kelvane
