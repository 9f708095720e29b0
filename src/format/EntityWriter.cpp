/*
 * Turns a list of entities into a tree of elements through an ISerializer. WriteEntities first
 * gives every listed entity its place in the file, then opens one element per entity and hands an
 * EntityElementWriter to elements::ForEachComponent, the same walk the reading side uses. For each
 * component found on the entity, a ValueWriter receives the record's description and writes its
 * values. Everything shares one cursor inside the serializer, so each push must be popped before
 * the next sibling is written.
 */
#include "format/EntityWriter.h"

#include <cmath>
#include <type_traits>

#include "base/Log.h"
#include "ecs/EcsCore.h"
#include "format/ComponentElements.h"
#include "serialization/ISerializer.h"

namespace kelvane {
namespace {

using elements::Attribute;
using elements::Form;
using FileIndex = std::map<Entity, std::size_t>;

// Only numbers that read back are written: a subnormal number does not read
// back as itself (the reader refuses it as out of range), and an infinite or
// NaN value has no number form at all. Both are written as 0.
float Readable(float value, std::string_view element) {
    // This test comes first so that infinities and NaN are reported, while the subnormal case
    // below is flushed silently: 1e-40 becomes 0, 2e-38 is kept.
    if (!std::isfinite(value)) {
        Log()->warn("{} holds {}, which has no number form in a file; 0 is written instead",
                    element, value);
        return 0.0f;
    }
    return std::fpclassify(value) == FP_SUBNORMAL ? 0.0f : value;
}

// Each part is handled by itself, so (NaN, 2) is written as (0, 2).
glm::vec2 Readable(glm::vec2 value, std::string_view element) {
    return {Readable(value.x, element), Readable(value.y, element)};
}

// Writes the value elements of one component record under its element.
class ValueWriter {
public:
    // `kept` lists the value elements to write; null writes them all.
    ValueWriter(ISerializer& writer, const FileIndex& fileIndex,
                const std::set<std::string, std::less<>>* kept)
        : w_(writer), fileIndex_(fileIndex), kept_(kept) {}

    // One attribute that cannot be written drops the whole element, so no element is left half
    // filled. The layout is asked first, so a link it leaves out anyway causes no warning.
    template <typename... Attributes>
    void Value(const char* element, const Attributes&... attributes) {
        if (Kept(element) && (Writable(attributes) && ...)) {
            Required(element, attributes...);
        }
    }

    // Writing needs no extra step here, but reading adds a component only when this element is
    // present. A layout that omits the trigger therefore keeps the component from being added when
    // the file is read.
    template <typename... Attributes>
    void Trigger(const char* element, const Attributes&... attributes) {
        Value(element, attributes...);
    }

    // Ignores the layout, because the reader enters these elements without testing for their
    // presence.
    template <typename... Attributes>
    void Required(const char* element, const Attributes&... attributes) {
        w_.PushChild(element);
        (Write(element, attributes), ...);
        w_.Pop();
    }

    // Written whatever the layout says, for the same reason as Required; the values inside are
    // nested and so are kept too.
    template <typename Body>
    void Group(const char* element, Body&& body) {
        w_.PushChild(element);
        Nested(body);
        w_.Pop();
    }

    template <typename Items, typename Body>
    void Numbered(const char* element, const Items& items, Body&& body) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            // A layout names the numbered element itself, so items[0] is looked up as the name
            // followed by 1. A skipped item leaves a gap instead of renumbering the rest, and the
            // reader tolerates such gaps.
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
        // The reader sizes its list from this count and then enters every item from 1 up to it, so
        // no item may be skipped below. An empty list still gets its element, with count 0.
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
        // The depth is tested before the name, so a nested element is kept even if the set lacks
        // its name.
        return kept_ == nullptr || depth_ > 0 || kept_->contains(element);
    }

    template <typename Body>
    void Nested(Body&& body) {
        ++depth_;
        body();
        --depth_;
    }

    // Links are the one form that can be refused. An entity without a link is the ordinary case
    // and is passed over quietly.
    template <Form F, typename Field>
    bool Writable(const Attribute<F, Field>& a) const {
        if constexpr (F == Form::EntityRef) {
            if (fileIndex_.contains(a.field)) {
                return true;
            }
            // Files name entities by their place among the written ones; a
            // link to any other has no file form and is left out, not lost
            // without a word.
            if (a.field != kNoEntity) {
                Log()->warn("A link to entity {} is not written: that entity is not in the file",
                            a.field);
            }
            return false;
        }
        return true;
    }

    template <Form F, typename Field>
    void Write(std::string_view element, const Attribute<F, Field>& a) {
        if constexpr (F == Form::Float) {
            w_.WriteFloat(a.name, Readable(a.field, element));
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
            w_.WriteVec2(a.name, Readable(a.field, element));
        } else if constexpr (F == Form::XY) {
            // This form uses the fixed attribute names X and Y in place of the attribute's own
            // name.
            const glm::vec2 value = Readable(a.field, element);
            w_.WriteFloat("X", value.x);
            w_.WriteFloat("Y", value.y);
        } else if constexpr (F == Form::Name) {
            w_.WriteString(a.name, std::string(a.names->name(a.field)));
        } else if constexpr (F == Form::EntityRef) {
            // Value has already checked through Writable that the entity has an entry; for an
            // entity without one, at() would throw.
            w_.WriteInt(a.name, static_cast<int>(fileIndex_.at(a.field)));
        }
    }

    ISerializer& w_;
    const FileIndex& fileIndex_;
    const std::set<std::string, std::less<>>* kept_;
    // Number of group, numbered or list bodies now open; 0 means directly under the component.
    int depth_ = 0;
};

// Visitor for a single entity, made anew for each one. It keeps references to the serializer and
// the index, so it must not outlive the WriteEntities call.
class EntityElementWriter {
public:
    EntityElementWriter(ISerializer& writer, EcsCore& ecs, Entity entity,
                        const FileIndex& fileIndex, const ValueLayout* layout,
                        std::string animationName)
        : w_(writer),
          ecs_(ecs),
          entity_(entity),
          fileIndex_(fileIndex),
          layout_(layout),
          animationName_(std::move(animationName)) {}

    template <typename Record, typename Describe>
    void Component(const char* element, Describe&& describe) {
        if (!ecs_.HasComponent<Record>(entity_)) {
            WithoutComponent<Record>(element);
            return;
        }
        const Record& record = ecs_.GetComponent<Record>(entity_);
        w_.PushChild(element);
        ValueWriter values(w_, fileIndex_, KeptValues(element));
        describe(values, record);
        w_.Pop();
    }

private:
    // What the loader reads from an element whose component it does not add:
    // a collider's pivot from a transform without a rotation, and a button's
    // animation name from an animation without a timer.
    template <typename Record>
    void WithoutComponent(const char* element) {
        // The reader takes the position from this element even when it adds no transform, and then
        // uses it as the collider's pivot. A pivot of (3, 4) is thus written as Position X 3, Y 4
        // and comes back as the pivot, provided the transform is read before the collider.
        if constexpr (std::is_same_v<Record, TransformComponent>) {
            if (ecs_.HasComponent<ColliderComponent>(entity_)) {
                const glm::vec2 pivot =
                    Readable(ecs_.GetComponent<ColliderComponent>(entity_).Box.Pivot, element);
                w_.PushChild(element);
                w_.PushChild("Position");
                w_.WriteFloat("X", pivot.x);
                w_.WriteFloat("Y", pivot.y);
                w_.Pop();
                w_.Pop();
            }
        } else if constexpr (std::is_same_v<Record, AnimationComponent>) {
            // An empty name writes nothing, since the reader's facts use an empty name to mean
            // that there is none.
            if (!animationName_.empty()) {
                w_.PushChild(element);
                w_.PushChild("AnimationState");
                w_.WriteString("CurrentState", animationName_);
                w_.Pop();
                w_.Pop();
            }
        }
    }

    // Null means no restriction, both without a layout and for a component the layout does not
    // list. A listed component with an empty set is different: just its required elements and
    // groups are written. The result points into the layout, which must stay alive meanwhile.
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
    std::string animationName_;
};

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount,
                   const EntityFileExtras& extras) {
    // Places count from 0 and match the index given to each entity element below: entities {7, 3}
    // give 7 place 0 and 3 place 1. The later insert does not overwrite existing keys, so these
    // places win over outside links.
    FileIndex fileIndex;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        fileIndex[entities[i]] = i;
    }
    // An entity the file holds is named by its place in it.
    fileIndex.insert(extras.outsideLinks.begin(), extras.outsideLinks.end());
    writer.Reset();
    writer.PushChild(root);
    if (withTotalCount) {
        writer.PushChild("Entities");
        writer.WriteUnsigned("TotalCount", entities.size());
        writer.Pop();
    }
    // Runs with the cursor on the root element, before the first entity, and must leave the cursor
    // there.
    if (extras.rootValues) {
        extras.rootValues(writer);
    }
    for (std::size_t i = 0; i < entities.size(); ++i) {
        writer.PushIndexedChild("Entity", i);
        if (extras.entityPrefix) {
            extras.entityPrefix(writer, entities[i]);
        }
        // Asked per entity, so entities in one file can follow different layouts; null writes all
        // values.
        const ValueLayout* layout = extras.layout ? extras.layout(entities[i]) : nullptr;
        EntityElementWriter components(
            writer, ecs, entities[i], fileIndex, layout,
            extras.animationName ? extras.animationName(entities[i]) : std::string());
        elements::ForEachComponent(components);
        writer.Pop();
    }
    // The root element was pushed without a matching pop; this reset ends it.
    writer.Reset();
}

}  // namespace

// The empty extras select the six-argument overload above, where each callback is tested before it
// is called.
void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount) {
    WriteEntities(writer, ecs, root, entities, withTotalCount, {});
}

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, const EntityFileExtras& extras) {
    WriteEntities(writer, ecs, root, entities, true, extras);
}

}  // namespace kelvane
