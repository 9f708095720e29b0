/*
 * Drives the pause menu's widget scripts one step at a time, without the script or animation
 * systems running. A test sets the shared GameFlowState as the menu would, calls Step, and checks
 * the widget's stage, its components and the animations it asked for, which arrive as
 * AnimationChange events and are gathered in requested. As nothing plays those animations,
 * FinishAnimation marks one as ended by hand. Many scripts wait for that mark before they go on,
 * so the order of steps and finishes in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMenuScreen.h"
#include "HeadlessEngineTest.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "scripts/QuitConfirmation.h"
#include "scripts/SettingsWidget.h"
#include "scripts/UIButton.h"
#include "scripts/UIHoverText.h"
#include "scripts/UISlider.h"
#include "scripts/UIWindow.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane {
namespace {

using test::FakeMenuScreen;

// The pause menu's widgets, each script built afresh for its test so that
// nothing a script keeps leaks from one test to the next.
class PauseWidgetTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() {
        // The engine is started once for the whole suite, and the subscription is made once with
        // it; subscribing in SetUp would record each request several times.
        StartEngine("engine");
        Subscribe<AnimationChange>(
            [](const AnimationChange& e) { requested.push_back(e.animationName); });
    }

    // Also called in the middle of a test to start a table row afresh. Clearing the entities, the
    // flow and the requests is enough, since the scripts themselves are local to the tests.
    void SetUp() override {
        World& world = GetEngine().world;
        world.ecs.DestroyAllEntities();
        world.gameFlow = GameFlowState{};
        requested.clear();
    }

    static EcsCore& Ecs() { return GetEngine().world.ecs; }
    static GameFlowState& Flow() { return GetEngine().world.gameFlow; }

    // The name also becomes the script name. The volume knobs share one script and are told apart
    // by it; the other tests can use the default.
    static Entity Widget(const std::string& name = "Widget") {
        const Entity entity = Ecs().CreateEntity();
        Ecs().AddComponent(entity, EntityComponent{.Type = EntityType::UIObject, .Name = name});
        Ecs().AddComponent(entity, TransformComponent{});
        Ecs().AddComponent(entity, RenderComponent{});
        Ecs().AddComponent(entity, TextureComponent{});
        Ecs().AddComponent(entity, AnimationComponent{.AnimationState = "PauseHidden"});
        Ecs().AddComponent(entity, ScriptComponent{.ScriptName = name, .State = true});
        return entity;
    }

    static ScriptComponent& ScriptOf(Entity e) { return Ecs().GetComponent<ScriptComponent>(e); }
    static AnimationComponent& AnimationOf(Entity e) {
        return Ecs().GetComponent<AnimationComponent>(e);
    }
    static RenderComponent& RenderOf(Entity e) { return Ecs().GetComponent<RenderComponent>(e); }

    // One step of the script system for this entity.
    static void Step(Script& script, Entity entity) {
        // A single call per step, chosen by the stage. The scripts change the stage themselves, so
        // a move to the next stage takes effect on the following step.
        switch (ScriptOf(entity).Stage) {
            case ScriptStage::Waiting:
                script.Init(entity);
                break;
            case ScriptStage::Running:
                script.Update(entity);
                break;
            case ScriptStage::Ending:
                script.End(entity);
                break;
            default:
                break;
        }
    }

    // Steps until the animation asked for has played to its end.
    static void FinishAnimation(Script& script, Entity entity) {
        // The mark is set before the step, so that this very step sees the animation as over and
        // moves on.
        AnimationOf(entity).Ended = true;
        Step(script, entity);
    }

    FakeMenuScreen screen;
    int exits = 0;
    // Scripts reach the world, the exit and the screen through this context. The exit callback
    // only counts, so a confirmed quit does not end the test run.
    ActionContext context{GetEngine().world, [](const std::string&) {}, [this] { ++exits; },
                          &screen};
    // Static because the subscribed handler outlives the fixture object, which is made anew for
    // each test.
    static inline std::vector<std::string> requested;
};

TEST_F(PauseWidgetTest, AButtonSlidesInFollowsItsStateAndSlidesOutWithTheMenu) {
    // The index 1 picks the button's entry in PauseButtonStates, and the name is the front part of
    // its animation names, as in "CharacterHover".
    UIButton button(context, 1, "Character");
    const Entity entity = Widget();

    Step(button, entity);
    EXPECT_TRUE(AnimationOf(entity).PlayOnce && AnimationOf(entity).Stopped) << "frozen";
    Flow().PauseMenuOpen = true;
    Flow().PauseButtonStates[1] = 1;
    Step(button, entity);
    Step(button, entity);
    EXPECT_EQ(ScriptOf(entity).Stage, ScriptStage::Waiting) << "keys wait for the appearance";
    FinishAnimation(button, entity);
    EXPECT_EQ(ScriptOf(entity).Stage, ScriptStage::Running);

    // The state has been 1 since before the appearance, so the hover is asked for now. The second
    // step must not ask again: the list at the end holds each name once.
    Step(button, entity);
    Step(button, entity);
    Flow().PauseButtonStates[1] = 2;
    Step(button, entity);
    Flow().PauseMenuOpen = false;
    // Several steps with the menu closed still ask for one disappearance, and the button stays in
    // Ending until that animation is over. It then returns to Waiting, ready for the next opening.
    Step(button, entity);
    Step(button, entity);
    Step(button, entity);
    EXPECT_EQ(ScriptOf(entity).Stage, ScriptStage::Ending);
    FinishAnimation(button, entity);
    EXPECT_EQ(ScriptOf(entity).Stage, ScriptStage::Waiting);
    EXPECT_EQ(requested, (std::vector<std::string>{"CharacterAppear", "CharacterHover",
                                                   "CharacterClick", "CharacterDisappear"}));
}

TEST_F(PauseWidgetTest, EnteringBackClosesTheMenuAndQuitOpensTheConfirmation) {
    UIButton back(context, 0, "Back");
    UIButton quit(context, 4, "Quit");
    const Entity backEntity = Widget();
    const Entity quitEntity = Widget();
    // Starts in Running to skip the appearance, which would otherwise put its own requests in the
    // list.
    ScriptOf(backEntity).Stage = ScriptStage::Running;
    ScriptOf(quitEntity).Stage = ScriptStage::Running;
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    flow.PreviousPausePage = 2;
    flow.PausePage = 4;

    // Page 4 is the quit button's own index. Opening the confirmation puts the page back to the
    // previous one, 2, so the quit page does not stay selected behind it.
    Step(quit, quitEntity);
    EXPECT_TRUE(flow.QuitConfirmOpen);
    EXPECT_EQ(flow.PausePage, 2);
    // State 1 would normally ask for the hover animation.
    flow.PauseButtonStates[4] = 1;
    Step(quit, quitEntity);
    EXPECT_TRUE(requested.empty()) << "the quit button rests while the confirmation is open";

    flow.PausePage = 0;
    Step(back, backEntity);
    // Back resets the whole flow, not just the menu flag: the open confirmation and the button
    // state set above are gone too.
    EXPECT_EQ(flow, GameFlowState{});
    EXPECT_EQ(ScriptOf(backEntity).Stage, ScriptStage::Ending);
}

TEST_F(PauseWidgetTest, ChangingTheTabClosesTheWindowOnTheOldPageAndOpensItOnTheNew) {
    UIWindow window(context);
    const Entity entity = Widget();
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    flow.PausePage = 1;

    Step(window, entity);
    EXPECT_EQ(Ecs().GetComponent<TransformComponent>(entity).Scale, glm::vec2(750.0f, 500.0f));
    FinishAnimation(window, entity);
    EXPECT_TRUE(flow.WindowOpen && flow.CharacterWindowShown);

    flow.PauseTab = 1;
    Step(window, entity);
    Step(window, entity);
    // WindowOpen falls as soon as closing starts, but CharacterWindowShown stays until the
    // animation is over, so the contents can tell a closing window from a closed one.
    EXPECT_FALSE(flow.WindowOpen) << "closing";
    FinishAnimation(window, entity);
    EXPECT_FALSE(flow.CharacterWindowShown);
    // Changed between closing and opening, since the scale is set when a window opens.
    screen.fullScreen = true;
    Step(window, entity);
    EXPECT_EQ(Ecs().GetComponent<TransformComponent>(entity).Scale, glm::vec2(750.0f, 550.0f));
    FinishAnimation(window, entity);
    EXPECT_TRUE(flow.WindowOpen);
    EXPECT_EQ(requested, (std::vector<std::string>{"SliderCharacterOpen", "SliderCharacterClose",
                                                   "SliderInstruction1Open"}));
}

TEST_F(PauseWidgetTest, TheMenuMayOpenAgainOnceTheCornerHasClosed) {
    UISlider corner(context);
    const Entity entity = Widget();
    Flow().PauseMenuOpen = true;
    Step(corner, entity);
    // Unlike a button, the corner goes to Running while its opening animation is still to be
    // played.
    EXPECT_EQ(ScriptOf(entity).Stage, ScriptStage::Running) << "no wait for the corner";
    ResetPauseMenu(Flow());
    // Set by hand, so that the later true can only come from the corner having finished closing.
    Flow().PauseAllowed = false;
    Step(corner, entity);
    Step(corner, entity);
    EXPECT_FALSE(Flow().PauseAllowed);
    FinishAnimation(corner, entity);
    EXPECT_TRUE(Flow().PauseAllowed);
    EXPECT_EQ(requested, (std::vector<std::string>{"OpenCorner", "CloseCorner"}));
}

TEST_F(PauseWidgetTest, TheMusicKnobStandsATenthOfTheTrackPerTenthOfVolume) {
    AudioSystem& audio = *Ecs().GetSystem<AudioSystem>();
    audio.SetBgmVolume(0.55f);
    audio.SetSfxVolume(1.0f);
    UIAudio knobs(context);
    const Entity music = Widget("PMSliderBGM");
    const Entity effects = Widget("PMSliderSFX");
    for (const Entity knob : {music, effects}) {
        // The knob is placed through its offset from a parent, which Widget does not add.
        Ecs().AddComponent(knob, ParentChildComponent{});
    }
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    flow.PausePage = 3;
    flow.SettingsWindowShown = true;
    Step(knobs, music);
    EXPECT_TRUE(requested.empty()) << "waits for the window to have opened";
    flow.WindowOpen = true;
    for (const Entity knob : {music, effects}) {
        Step(knobs, knob);
        // The knob first has to appear; only the step after that places it by its volume.
        FinishAnimation(knobs, knob);
        Step(knobs, knob);
    }
    // 0.55 counts as five tenths and 1.0 as ten. The 41 units between -213 and -172 are thus five
    // steps of 8.2, which puts a silent knob at -254.
    EXPECT_FLOAT_EQ(Ecs().GetComponent<ParentChildComponent>(music).Offset.x, -213.0f);
    EXPECT_FLOAT_EQ(Ecs().GetComponent<ParentChildComponent>(effects).Offset.x, -172.0f);

    flow.PausePage = 1;
    Step(knobs, music);
    Step(knobs, music);
    EXPECT_EQ(requested.back(), "SliderInvisible");
}

TEST_F(PauseWidgetTest, VolumeTenthsCountWholeTenthsOnly) {
    // Tenths are cut off, not rounded: 0.99 gives 9 and 0.09 gives 0, while an exact 0.1 must
    // still reach 1.
    const std::vector<std::pair<float, int>> rows{{1.0f, 10}, {0.99f, 9}, {0.55f, 5},
                                                  {0.1f, 1},  {0.09f, 0}, {0.0f, 0}};
    for (const auto& [volume, tenths] : rows) {
        EXPECT_EQ(VolumeTenths(volume), tenths) << volume;
    }
}

TEST_F(PauseWidgetTest, ConfirmingTheFullScreenRowTogglesItAndRedrawsTheCheckbox) {
    SettingsRowLabel label(context, 0, "Fullscreen");
    UICheckbox checkbox(context);
    const Entity labelEntity = Widget();
    const Entity boxEntity = Widget();
    ScriptOf(labelEntity).Stage = ScriptStage::Running;
    ScriptOf(boxEntity).Stage = ScriptStage::Running;
    GameFlowState& flow = Flow();
    flow.PauseMenuOpen = true;
    flow.PausePage = 3;
    flow.SettingsConfirm = true;

    // The label goes first because it performs the toggle; the checkbox then draws the new state,
    // "CheckboxCheck". The label also clears SettingsConfirm, so one confirmation toggles once.
    Step(label, labelEntity);
    Step(checkbox, boxEntity);
    EXPECT_TRUE(screen.fullScreen);
    EXPECT_FALSE(flow.SettingsConfirm);
    flow.SettingsRow = 1;
    flow.FullscreenWidgetDrawn = false;
    // Row 1 is another row, so the label asks for its inactive look, and only once over the two
    // steps.
    Step(label, labelEntity);
    Step(label, labelEntity);
    EXPECT_EQ(requested, (std::vector<std::string>{"FullscreenActive", "CheckboxCheck",
                                                   "FullscreenInactive"}));
}

TEST_F(PauseWidgetTest, CaptionsShowForTheSelectedButtonUnlessItsPageIsOpen) {
    struct Row {
        int caption, selection, page;
        bool quitOpen, shown;
    };
    const std::vector<Row> rows{
        {2, 1, 0, false, true}, {2, 1, 1, false, false}, {3, 1, 0, false, false},
        {5, 0, 0, false, true}, {5, 0, 0, true, false},
    };
    for (const Row& row : rows) {
        SetUp();
        UIHoverText caption(context, row.caption);
        const Entity entity = Widget();
        // Hidden beforehand, so a caption that shows was made visible by the script.
        RenderOf(entity).Invisible = true;
        Flow().PauseMenuOpen = true;
        Flow().PauseSelection = row.selection;
        Flow().PausePage = row.page;
        Flow().QuitConfirmOpen = row.quitOpen;
        Step(caption, entity);
        EXPECT_EQ(!RenderOf(entity).Invisible, row.shown) << row.caption << " " << row.page;
    }
}

TEST_F(PauseWidgetTest, TheQuitAnswersLightUpAndActWhenConfirmed) {
    UIQuitYes yes(context);
    UIQuitNo no(context);
    const Entity yesEntity = Widget();
    const Entity noEntity = Widget();
    GameFlowState& flow = Flow();
    flow.QuitConfirmOpen = true;
    flow.QuitChoice = 1;
    for (int step = 0; step < 2; ++step) {
        Step(yes, yesEntity);
        Step(no, noEntity);
    }
    // Point1.x and Point2.x choose a part of the texture: the lit answer uses 0.25 to 0.5, the
    // unlit one starts at 0. Choice 1 is the no.
    EXPECT_FLOAT_EQ(RenderOf(yesEntity).Point1.x, 0.0f);
    EXPECT_FLOAT_EQ(RenderOf(noEntity).Point1.x, 0.25f);
    EXPECT_FLOAT_EQ(RenderOf(noEntity).Point2.x, 0.5f);

    flow.QuitConfirmed = true;
    // Both answers see the confirmation, yes first, but only the chosen one may act. No closes the
    // question, resets the choice to 0 and leaves the exit uncalled.
    Step(yes, yesEntity);
    Step(no, noEntity);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(flow.QuitConfirmOpen);
    EXPECT_EQ(flow.QuitChoice, 0);
    Step(yes, yesEntity);
    Step(yes, yesEntity);
    EXPECT_TRUE(RenderOf(yesEntity).Invisible);

    flow.QuitConfirmOpen = true;
    flow.QuitConfirmed = true;
    // The choice is 0 again, which is the yes. It takes two steps, as the hidden answer has to
    // come back before it acts, and the exit is called just once.
    Step(yes, yesEntity);
    Step(yes, yesEntity);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace kelvane
