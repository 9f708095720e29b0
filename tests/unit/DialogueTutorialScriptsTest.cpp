/*
 * Runs the forest and dungeon tutorial scripts step by step and checks what they leave in the
 * shared flow state, in the entities' components and in the recorded texture changes, sounds and
 * level requests. A test builds its entities with Shown and Trigger, enters or leaves a box with
 * Touch, turns pages with Space and lets Step run the scripts. The scripts meet in the flow state:
 * a trigger opens a dialogue and sets its step, and the boxes, texts and instruction panels
 * follow. A change therefore becomes visible after a later Step, not at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowScriptFixture.h"
#include "input/ActionContext.h"
#include "input/FlowActions.h"
#include "scripts/DungeonTutorialTriggers.h"

namespace kelvane {
namespace {

class DialogueTutorialScriptsTest : public test::FlowScriptTest {
protected:
    void SetUp() override {
        FlowScriptTest::SetUp();
        // The shake amounts live in the registered script object, not in the entity that runs it,
        // so a countdown in one test would leave its remainder to the next. Both axes go back to
        // the start value here.
        auto& freeze = Registered<DungeonTutorialTrigger02>("DungeonTutorialTrigger02");
        freeze.shakeX = freeze.shakeY = DungeonTutorialTrigger02::kStartShake;
    }

    // A drawn entity running the script; text entities also carry a font,
    // captions a link to the camera.
    static Entity Shown(const std::string& script, const std::string& name, bool invisible,
                        bool text = false, bool linked = false) {
        const Entity entity = Scripted(script, name);
        Ecs().AddComponent(entity, RenderComponent{.Invisible = invisible});
        if (text) Ecs().AddComponent(entity, FontComponent{"", 0, 12.0f});
        if (linked) Ecs().AddComponent(entity, ParentChildComponent{.Parent = 0});
        return entity;
    }

    static bool Visible(Entity entity) {
        return !Ecs().GetComponent<RenderComponent>(entity).Invisible;
    }
    static std::string Text(Entity entity) {
        return Ecs().GetComponent<FontComponent>(entity).Content;
    }
    // Returns a reference into the component storage, and the entity must have been made with
    // linked set, or there is no link to read.
    static ParentChildComponent& Link(Entity entity) {
        return Ecs().GetComponent<ParentChildComponent>(entity);
    }

    // Space on a dialogue page, then the scripts' next step.
    void Space(void (*advance)(ActionContext&)) {
        // The advance function changes the flow state directly; the texts and boxes catch up when
        // the scripts run in the following step.
        advance(actions_);
        Step();
    }

    // Both callbacks do nothing, so whatever an action asks for through them has no effect in
    // these tests.
    ActionContext actions_{GetEngine().world, [](const std::string&) {}, [] {}};
};

TEST_F(DialogueTutorialScriptsTest, TheForestCourseTurnsItsPagesAndShowsItsBoxesInTurn) {
    const Entity opening = Shown("DialogueBox1", "OpeningBox", false);
    const Entity general = Shown("DialogueBox2", "GeneralBox", true);
    const Entity first = Shown("DialogueFontStatic", "OpeningText", false, true);
    const Entity second = Shown("DialogueFontDynamic", "GeneralText", true, true, true);
    const Entity panel = Shown("ForestInstruction", "Instruction01", false);
    const Entity trigger = Trigger("DialogueTrigger");
    Step(2);

    struct Page {
        int step;
        Entity text;
        const char* content;
    };
    // Five pages take five presses: steps 0 to 4 are shown in turn, and the press on the last page
    // closes the dialogue. The step then stands at 5, where the trigger's conversation begins.
    const Page opening_pages[] = {{0, first, "argh... what just happened ?"},
                                  {1, first, "did i really get transported into a digital world ?"},
                                  {2, first, "even my appearance has changed !"},
                                  {3, first, "...."},
                                  {4, first, "lets move away from here first."}};
    for (const Page& page : opening_pages) {
        EXPECT_EQ(Flow().DialogueStep, page.step);
        EXPECT_EQ(Text(page.text), page.content);
        // The general box opens with any dialogue, behind the opening one.
        EXPECT_TRUE(Visible(opening) && Visible(general) && Visible(first));
        EXPECT_FALSE(Visible(second));
        EXPECT_FALSE(Visible(panel)) << "panels hide while a dialogue is open";
        Space(AdvanceForestDialogue);
    }
    Step(2);
    EXPECT_FALSE(Flow().DialogueOpen);
    EXPECT_FALSE(Visible(opening) || Visible(general) || Visible(first) || Visible(second));
    EXPECT_TRUE(Visible(panel));
    // With its script switched off, the opening text can't react to the later pages, which belong
    // to the second text.
    EXPECT_FALSE(Ecs().GetComponent<ScriptComponent>(first).State) << "the opening text is done";

    Touch(trigger, true);
    Step(3);
    const Page later_pages[] = {
        {5, second, "A dungeon !"},
        {6, second, "If i remember correctly, there is a portal at the nearest level..."},
        {7, second, "maybe it can transport me out of this world."},
        {8, second, "lets proceed on."}};
    // The same advance function serves this conversation: four presses lead from step 5 to 9, and
    // the last one closes it.
    for (const Page& page : later_pages) {
        EXPECT_EQ(Flow().DialogueStep, page.step);
        EXPECT_EQ(Text(page.text), page.content);
        EXPECT_TRUE(Visible(general) && Visible(second) && !Visible(first) && !Visible(panel));
        EXPECT_FLOAT_EQ(Link(second).Offset.y, -137.0f);
        Space(AdvanceForestDialogue);
    }
    Step(2);
    EXPECT_EQ(Flow().DialogueStep, 9);
    EXPECT_FALSE(Visible(general) || Visible(second));
    EXPECT_TRUE(Visible(panel));

    // The trigger is still being touched here, so a script that looked at contact alone would open
    // the dialogue again within these ten steps.
    Step(10);
    EXPECT_FALSE(Flow().DialogueOpen) << "the trigger fires once per visit";
}

TEST_F(DialogueTutorialScriptsTest, StandingInTheForestExitArmsItAndChangesTheInstructions) {
    const Entity panel = Shown("ForestInstruction", "Instruction01", false);
    const Entity move = Shown("ForestInstruction", "MoveText", false, true);
    const Entity dash = Shown("ForestInstruction", "DashText", false, true, true);
    const Entity exit = Trigger("ForestInstructionTriggerBox");
    Step(2);

    // Going in, out and in again shows that the exit can be disarmed and armed anew, not just
    // switched once.
    for (const bool inside : {true, false, true}) {
        Touch(exit, inside);
        // Forget the texture changes of the previous round, so that the check below can be met
        // only by a change made in this one.
        Textures().clear();
        Step(2);
        EXPECT_EQ(Flow().StaircaseReady, inside);
        EXPECT_EQ(Visible(move), !inside);
        EXPECT_EQ(Text(dash), inside ? "INTERACT" : "DASH");
        // The caption moves together with its word: from 26 for DASH it goes 48 units left to -22
        // for the longer INTERACT.
        EXPECT_FLOAT_EQ(Link(dash).Offset.x, inside ? -22.0f : 26.0f);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(Textures().empty());
        EXPECT_EQ(Textures().back().entity, panel);
        EXPECT_EQ(Textures().back().texturePath, inside
                                                     ? "Assets\\Instruction\\2nd Instruction.png"
                                                     : "Assets\\Instruction\\1st Instruction.png");
    }
}

TEST_F(DialogueTutorialScriptsTest, MissingOrStaleInstructionNamesAreHarmless) {
    const Entity exit = Trigger("ForestInstructionTriggerBox");
    const Entity late = Trigger("DungeonTutorialTrigger03");
    const Entity gone = Ecs().CreateEntity();
    Ecs().DestroyEntity(gone);
    // One name leads to an entity that was destroyed, the other to an id this test did not create.
    // The triggers still have to do the rest of their work, arming the staircase and opening the
    // page, without changing a texture.
    Flow().InstructionEntities["DashText"] = gone;
    Flow().InstructionEntities["Instruction"] = 12345;
    Step();
    Touch(exit, true);
    Touch(late, true);
    Step();
    EXPECT_TRUE(Flow().StaircaseReady);
    EXPECT_TRUE(Textures().empty());
    EXPECT_TRUE(Flow().DialogueOpen) << "the trigger still opens its page";
}

TEST_F(DialogueTutorialScriptsTest, TheDungeonCourseTurnsItsPagesFreezesAndOpensTheNextLevel) {
    const Entity player = Ecs().CreateEntity();
    Ecs().SetPlayer(player);
    // The freeze clears the player's movement bits, so the player needs this component for the
    // check further down.
    Ecs().AddComponent(player, MovementComponent{});
    const Entity box = Shown("DungeonDialogueBox", "DialogueBox", true);
    const Entity text = Shown("DungeonDialogue", "DialogueText", true, true);
    const Entity panel = Shown("DungeonInstruction", "Instruction", false);
    const Entity skills = Shown("DungeonInstruction", "SkillsText", false, true);
    // Set on the skills caption and not on the attack one. Both start out hidden in effect, but
    // this one stays hidden after the first trigger and shows after the third.
    Ecs().GetComponent<ScriptComponent>(skills).Placeholder1 = true;
    const Entity attack = Shown("DungeonInstruction", "BreakWallsText", false, true, true);
    const Entity t1 = Trigger("DungeonTutorialTrigger01");
    const Entity t2 = Trigger("DungeonTutorialTrigger02");
    const Entity t3 = Trigger("DungeonTutorialTrigger03");
    const Entity t4 = Trigger("DungeonTutorialTrigger04");
    // A step left over from an earlier course. The dungeon scripts must switch to dialogue set 1
    // and start again at 0, or the first page would be missed.
    Flow().DialogueStep = 7;
    Step(2);
    EXPECT_EQ(Flow().DialogueSet, 1);
    EXPECT_EQ(Flow().DialogueStep, 0);
    EXPECT_FALSE(Visible(panel) || Visible(attack)) << "hidden until the first trigger";

    // Expects the given pages in order, one press per page, and then a closed dialogue. The
    // dialogue must already be open at the first listed step when this is called.
    const auto pages = [&](std::vector<std::pair<int, const char*>> expected) {
        for (const auto& [step, content] : expected) {
            EXPECT_EQ(Flow().DialogueStep, step);
            EXPECT_EQ(Text(text), content);
            EXPECT_TRUE(Visible(box) && Visible(text));
            Space(AdvanceDungeonDialogue);
        }
        Step(2);
        EXPECT_FALSE(Flow().DialogueOpen);
        EXPECT_FALSE(Visible(box) || Visible(text));
    };

    Touch(t1, true);
    Step(3);
    pages({{0, "A dead end?.."},
           {1, "No the walls looks different from the rest."},
           {2, "Maybe I can break them.."}});
    // A conversation ends one past its last page: 3 after pages 0 to 2. The next trigger does not
    // continue from there but opens at its own first page, 4 for the second trigger and 6 for the
    // third.
    EXPECT_EQ(Flow().DialogueStep, 3);
    EXPECT_TRUE(Visible(panel) && Visible(attack));
    EXPECT_FALSE(Visible(skills)) << "until the third trigger";

    // Four seconds at 60 steps a second is about 240 steps. The helper supplies the exact count,
    // because the checks below tell the last frozen step from the one after it.
    const int freeze = test::StepsUntil(4.0f, [](float t) { return t <= 0.0f; });
    Touch(t2, true);
    // Give the player a movement to lose; without it the check for 0 would pass even if the freeze
    // did nothing.
    Ecs().GetComponent<MovementComponent>(player).MoveBit = MoveDirection::Left;
    Step(10);
    EXPECT_TRUE(Flow().TutorialFreeze);
    EXPECT_EQ(Ecs().GetComponent<MovementComponent>(player).MoveBit, 0);
    Touch(t2, false);
    // 600 steps are far more than the whole countdown, so a timer that kept running outside the
    // box would have ended the freeze by now.
    Step(600);
    EXPECT_TRUE(Flow().TutorialFreeze) << "the countdown waits outside the box";
    EXPECT_FALSE(Flow().DialogueOpen);
    Touch(t2, true);
    // Ten steps were counted before leaving the box. Ten plus freeze - 11 makes freeze - 1, the
    // last step that is still frozen; the single step after it completes the countdown.
    Step(freeze - 11);
    EXPECT_TRUE(Flow().TutorialFreeze);
    Step();
    EXPECT_FALSE(Flow().TutorialFreeze);
    // The whole list is compared, so the sound must have played exactly once although the box was
    // entered twice.
    EXPECT_EQ(Played(), std::vector<std::string>{"Assets/SFX/Dungeon/MiniRockDie.wav"});
    Step(2);
    pages({{4, "Note to self, the dungeon will collapse on me if I break too many walls.."}});

    Touch(t3, true);
    Step(3);
    EXPECT_EQ(Textures().back().entity, panel);
    EXPECT_EQ(Textures().back().texturePath, "Assets\\Instruction\\4th Instruction.png");
    EXPECT_EQ(Text(attack), "ATTACK");
    EXPECT_FLOAT_EQ(Link(attack).Offset.x, -45.0f);
    pages({{6, "I can see the stairs!"},
           {7, "But it is defended by that big golem.."},
           {8, "Maybe I can defeat it.."}});
    EXPECT_TRUE(Visible(skills) && Visible(attack));
    EXPECT_EQ(Flow().DialogueStep, 9);

    Touch(t4, true);
    Step(2);
    // The fourth trigger opens no page; it asks for the next level.
    EXPECT_EQ(Requested(), "NEWCRYSTALMAP4");
}

TEST_F(DialogueTutorialScriptsTest, TheDungeonTextOpensOnlyAtTheFirstPageOfAConversation) {
    for (const int step : {1, 2, 3, 5, 7, 0, 4, 6}) {
        // Start from a fresh fixture for each step value, so that nothing shown or opened in one
        // round carries over to the next.
        SetUp();
        Flow().DialogueSet = 1;
        Flow().DialogueOpen = true;
        Flow().DialogueStep = step;
        const Entity text = Shown("DungeonDialogue", "DialogueText", true, true);
        Step(3);
        // Steps 0, 4 and 6 are the first pages of the three conversations. The text starts hidden,
        // and at a later page such as 5 or 7 it must stay so even though the dialogue is open.
        EXPECT_EQ(Visible(text), step == 0 || step == 4 || step == 6) << "step " << step;
    }
}

TEST_F(DialogueTutorialScriptsTest, ASecondFreezeShakesWithWhatTheFirstLeft) {
    auto& freeze = Registered<DungeonTutorialTrigger02>("DungeonTutorialTrigger02");
    const int steps = test::StepsUntil(4.0f, [](float t) { return t <= 0.0f; });
    float expected = DungeonTutorialTrigger02::kStartShake;
    for (int visit = 0; visit < 2; ++visit) {
        const Entity trigger = Trigger("DungeonTutorialTrigger02");
        Touch(trigger, true);
        // This trigger is new when it is touched and gets one step more than the countdown. The
        // shake drops on just `steps` of them, as the expected value below shows.
        Step(1 + steps);
        // The shake loses 10 per second, so a countdown of about 240 steps takes off about 40. The
        // second visit goes on from there and does not return to the start value.
        expected -= 10.0f * steps / 60.0f;
        EXPECT_NEAR(freeze.shakeX, expected, 1e-3f) << "visit " << visit;
        // Remove the used trigger so that the next visit is driven by a new entity, while the
        // registered script object keeps its shake.
        Ecs().DestroyEntity(trigger);
    }
    EXPECT_LT(freeze.shakeY, 0.0f);
}

TEST_F(DialogueTutorialScriptsTest, EverySceneChangeStartsTheDialoguesAfresh) {
    GameFlowState& flow = Flow();
    flow.DialogueOpen = true;
    flow.DialogueStep = 6;
    flow.TutorialPrompt1 = false;
    flow.DungeonInstructionsHidden = true;
    flow.DialogueSet = 1;
    flow.DialogueTriggerFired = true;
    flow.InstructionEntities["Instruction"] = 4;
    flow.StaircaseReady = true;
    flow.TutorialFreeze = true;
    // The reset covers the dialogue and instruction fields set above. StaircaseReady and
    // TutorialFreeze are not part of it and must keep their values.
    ResetDialogueProgress(flow);
    GameFlowState expected;
    expected.StaircaseReady = true;
    expected.TutorialFreeze = true;
    // Comparing the whole state also catches a reset that changes a field it should leave alone.
    EXPECT_EQ(flow, expected);
}

}  // namespace
}  // namespace kelvane
