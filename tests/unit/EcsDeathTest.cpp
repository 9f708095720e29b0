/*
 * Drives the entity, component, system and set containers into misuse and checks that each misuse
 * ends the program with exit code 3 and its own message. The cases form one table pairing a name
 * and a callable with the expected text, and a single parameterized body runs them, each in a
 * death-test child process. The expected texts spell out line numbers, so the table has to be kept
 * in step with what the assertions print.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>

#include "ecs/ComponentArray.h"
#include "ecs/ComponentManager.h"
#include "ecs/EntityManager.h"
#include "ecs/EntitySet.h"
#include "ecs/SystemManager.h"

namespace kelvane {
namespace {

struct Tag {
    static constexpr std::string_view kName = "Tag";
};

// Each N makes a distinct type, so a list of integers yields as many component types as a case
// needs. They all share one kName, so the overflow case reaches its message only if registration
// tells them apart by type.
template <int N>
struct Numbered {
    static constexpr std::string_view kName = "Numbered";
};

struct IdleSystem : System {
    void Update() override {}
};

struct AssertionCase {
    std::string name;
    std::function<void()> misuse;
    // Matched as a regular expression anywhere in the child's stderr, so a dot stands for any
    // character.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it,
// failures would show the raw bytes of the struct.
void PrintTo(const AssertionCase& c, std::ostream* out) {
    *out << c.name;
}

void ExhaustIds() {
    EntityManager manager;
    // Runs MAX_ENTITIES + 1 times: the ids 0 to MAX_ENTITIES - 1 are used up first, and the last
    // call finds none.
    for (Entity i = 0; i <= MAX_ENTITIES; ++i) {
        manager.CreateEntity();
    }
}

template <int... N>
void RegisterNumbered(ComponentManager& manager, std::integer_sequence<int, N...>) {
    (manager.RegisterComponent<Numbered<N>>(), ...);
}

void RegisterTooManyTypes() {
    ComponentManager manager;
    RegisterNumbered(manager, std::make_integer_sequence<int, MAX_COMPONENTS + 1>());
}

const AssertionCase kCases[] = {
    {"CreateWithNoFreeId", ExhaustIds, "Line 24 in EntityManager, No free entity id!"},
    {"DestroyOutOfRange", [] { EntityManager().DestroyEntity(MAX_ENTITIES); },
     "Line 31 in EntityManager, Entity out of Range!"},
    {"SetSignatureOutOfRange", [] { EntityManager().SetSignature(MAX_ENTITIES, {}); },
     "Line 39 in EntityManager, Entity out of Range!"},
    {"GetSignatureOutOfRange", [] { EntityManager().GetSignature(kNoEntity); },
     "Line 45 in EntityManager, Entity out of Range!"},
    {"InsertOutOfRange", [] { ComponentArray<Tag>().InsertData(MAX_ENTITIES, {}); },
     "Line 31 in ComponentArray, Entity out of Range!"},
    {"InsertTwice",
     [] {
         ComponentArray<Tag> array;
         array.InsertData(1, {});
         array.InsertData(1, {});
     },
     "Line 34 in ComponentArray, Component added to same entity more than once."},
    {"RemoveAbsent",
     [] {
         ComponentArray<Tag> array;
         // Entity 2 keeps the array non-empty, so the removal fails for the missing id and not for
         // an empty array.
         array.InsertData(2, {});
         array.RemoveData(1);
     },
     "Line 46 in ComponentArray, Removing non-existent component."},
    {"GetAbsent",
     [] {
         ComponentArray<Tag> array;
         array.InsertData(5, {});
         // Entity 5 did have data once, so a mapping left behind by the removal would show up
         // here.
         array.RemoveData(5);
         array.GetData(5);
     },
     "Line 68 in ComponentArray, Retrieving non-existent component."},
    {"RegisterComponentTwice",
     [] {
         ComponentManager manager;
         manager.RegisterComponent<Tag>();
         manager.RegisterComponent<Tag>();
     },
     "Line 37 in ComponentManager, Registering component type more than once."},
    {"RegisterTooManyTypes", RegisterTooManyTypes,
     "Line 39 in ComponentManager, Too many component types."},
    {"ArrayOfUnregistered", [] { ComponentManager().AddComponent(1, Tag{}); },
     "Line 23 in ComponentManager, No such component"},
    {"TypeOfUnregistered", [] { ComponentManager().GetComponentType<Tag>(); },
     "Line 51 in ComponentManager, No such component"},
    {"SignatureOfUnregistered", [] { ComponentManager().GetComponentSignature<Tag>(); },
     "Line 80 in ComponentManager, No such component"},
    {"RegisterSystemTwice",
     [] {
         SystemManager manager;
         manager.RegisterSystem<IdleSystem>({});
         manager.RegisterSystem<IdleSystem>({});
     },
     "Line 25 in SystemManager, Registering system more than once."},
    {"GetUnregisteredSystem", [] { SystemManager().GetSystem<IdleSystem>(); },
     "Line 38 in SystemManager, Getting invalid system."},
    {"SetInsertOutOfRange", [] { EntitySet().Insert(kNoEntity); },
     "Line 15 in EntitySet, Entity out of Range!"},
};

class EcsAssertion : public testing::TestWithParam<AssertionCase> {};

// The console logger writes to stdout, but a death test reads only stderr.
void RunWithLogOnStderr(const std::function<void()>& misuse) {
    // Runs only in the death test's child, so the parent's stdout stays as it was.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    misuse();
}

TEST_P(EcsAssertion, MisuseEndsTheProgramWithItsMessage) {
    const AssertionCase& c = GetParam();
    // A misuse that returns normally, or a child killed by a signal, fails here too.
    EXPECT_EXIT(RunWithLogOnStderr(c.misuse), testing::ExitedWithCode(3), c.message);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ecs, EcsAssertion, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelvane
