/*
 * Runs the shipped dungeon interface in a test world and checks how it answers game signals,
 * frames and the application's pause and back key. Texts come from a mode object handed over by
 * Init() and are read again when a signal asks for them, so tests change its fields between
 * dispatches. What the interface sends out is caught by the fixture's listeners as counts of pause
 * popups and quits and as the last confirm question. Play time, tickets and run state are set on
 * the world's record and play state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "core/ApplicationHandler.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "dungeon/ui/screen/DungeonStartWarningContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// A mode's texts as the test sets them.
class TextsOfTest final : public IDungeonInterfaceLogic {
public:
    std::string GetDungeonName() override { return name; }
    std::string GetStageDesc() override { return stage; }
    bool EnableStartWarning() override { return startWarning; }
    std::string StartWarningMainText() override { return "Thornwood"; }
    std::string StartWarningSubText() override { return "Node 1"; }

    // Plain fields, so a test can change what the mode answers in the middle of a run.
    std::string name = "Thornwood 1 - Normal";
    std::string stage = "STAGE 1/2";
    bool startWarning = true;
};

// The stream is not checked: a file that cannot be opened gives an empty string here, not an
// error.
std::string ShippedText(const char* relative) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped interface, mediated, initialised with the test's texts, with
// the application's lifecycle events and the pause popups counted.
class DungeonInterfaceTest : public ::testing::Test {
protected:
    DungeonInterfaceTest() {
        // The config is mapped before Init() and before any signal, so it is there whenever the
        // interface looks it up.
        world.configs->MapConfig<config::DungeonConfig>(ShippedText("data/config/DungeonConfig.json"));
        view.Init(texts);
        world.Signal<ShowDungeonPausePopupSignal>()->AddListener([this] { ++pausePopups; });
        world.Signal<ShowConfirmPopupSignal>()->AddListener(
            [this](const ShowConfirmPopupParameter& question) { confirm = question; });
        world.Signal<QuitApplicationSignal>()->AddListener([this] { ++quits; });
    }
    // The handle must be live and its object must carry a label; neither is checked.
    std::string Text(const platform::engine::ObjectHandle& handle) const {
        return handle.Get()->GetComponent<platform::ui::Label>()->text;
    }
    // Looks at the object's own flag, so a switched-off parent does not make this false.
    static bool Shown(const platform::engine::ObjectHandle& handle) { return handle.Get()->ActiveSelf(); }

    // Declared before the world and the view, so it exists when the interface starts to listen and
    // is still there when the interface goes.
    core::ApplicationHandler application;
    test_support::LogCapture log;  // the hero and boss parts come with their own views
    screen_test::ScreenTestWorld world;
    TextsOfTest texts;
    DungeonInterfaceView& view = world.MakeView<DungeonInterfaceView>(DungeonInterfaceView::kTemplatePath);
    int pausePopups = 0;
    int quits = 0;
    std::optional<ShowConfirmPopupParameter> confirm;
};

TEST_F(DungeonInterfaceTest, InitPutsThePartsUnderTheirContainersOnce) {
    ASSERT_NE(view.ObjectiveView(), nullptr);
    EXPECT_EQ(view.ObjectiveView()->Owner().Parent(), view.objectiveContainer.Get());
    EXPECT_NE(view.InputContainer()->FindChild("UserButtonInputLayout"), nullptr);
    EXPECT_NE(view.Owner().FindChild("DungeonStageLosingConditionView"), nullptr);
    ASSERT_NE(view.StartWarningContainer(), nullptr);
    EXPECT_EQ(view.StartWarningContainer()->Owner().Parent(), view.startContainer.Get());
    // The banner is made along with the rest but stays off until a run starts.
    EXPECT_FALSE(view.StartWarningContainer()->Owner().ActiveSelf());

    TextsOfTest other;
    // A second Init() swaps the source of the texts without building the parts again; a second
    // objective view would make the count 2.
    view.Init(other);
    EXPECT_EQ(view.InterfaceLogic(), &other);
    EXPECT_EQ(view.objectiveContainer.Get()->ChildCount(), 1);
}

TEST_F(DungeonInterfaceTest, EachStageAndWaveShowsTheModesNameAndStage) {
    world.Signal<OnEnterDungeonStageSuccessSignal>()->Dispatch();
    EXPECT_EQ(Text(view.lb_node), "Thornwood 1 - Normal");
    EXPECT_EQ(Text(view.lb_stage), "STAGE 1/2");
    // No new Init() follows, so the label can change only if the wave signal makes the interface
    // ask the mode again.
    texts.stage = "STAGE 2/2";
    world.Signal<OnChangeDungeonWaveSignal>()->Dispatch(2);
    EXPECT_EQ(Text(view.lb_stage), "STAGE 2/2");
}

TEST_F(DungeonInterfaceTest, ThePlayTimeShowsInWholeSecondsEveryFrame) {
    world.Tick();
    EXPECT_EQ(Text(view.lb_time), "00:00");
    // Time is cut down, not rounded: 0.75 s still shows 00:00, and a further 0.25 s makes exactly
    // 1 s and 00:01. Both fractions are exact in binary, so the sum does not fall short of the
    // full second.
    world.record->Update(0.75f);
    world.Tick();
    EXPECT_EQ(Text(view.lb_time), "00:00");
    world.record->Update(0.25f);
    world.Tick();
    EXPECT_EQ(Text(view.lb_time), "00:01");
    world.record->Update(58.0f);
    world.Tick();
    EXPECT_EQ(Text(view.lb_time), "00:59");
}

TEST_F(DungeonInterfaceTest, TheAutoPlayButtonShowsOnlyForARunWithItsTicket) {
    // Without the ticket first, then with it, so the second start signal must bring back a button
    // that the first one left hidden. The auto-skill button stays hidden in both.
    for (bool ticket : {false, true}) {
        world.record->SetUseBoostItem(userdata::BoostItemType::AutoTicket, ticket);
        world.Signal<OnDungeonStartSignal>()->Dispatch();
        EXPECT_EQ(Shown(view.buttonAutoPlayView), ticket);
        EXPECT_FALSE(Shown(view.buttonAutoSkillView));
    }
}

TEST_F(DungeonInterfaceTest, TheHideSignalsHideTheirParts) {
    struct Case {
        const char* part;
        std::function<void(bool)> dispatch;
        platform::engine::ObjectHandle handle;
    };
    const std::vector<Case> cases{
        {"hero information", [this](bool hide) { world.Signal<HideMainCharacterHealthInfoSignal>()->Dispatch(hide); },
         view.mainCharacterInfoContainer},
        {"objectives", [this](bool hide) { world.Signal<HideDungeonObjectiveSignal>()->Dispatch(hide); },
         view.objectiveContainer},
        {"stage information", [this](bool hide) { world.Signal<HideDungeonStageViewSignal>()->Dispatch(hide); },
         view.wg_info},
    };
    for (const Case& c : cases) {
        // Each signal carries the wanted state, not a toggle: true hides the part and false brings
        // it back, which also leaves things as they were for the next case.
        c.dispatch(true);
        EXPECT_FALSE(Shown(c.handle)) << c.part;
        c.dispatch(false);
        EXPECT_TRUE(Shown(c.handle)) << c.part;
    }
    view.DisableTopRightContainer();
    EXPECT_FALSE(Shown(view.topRightContainer));
}

TEST_F(DungeonInterfaceTest, TheStartBannerFadesInAndOutWhenTheModeAsksForIt) {
    world.Signal<OnDungeonStartSignal>()->Dispatch();
    DungeonStartWarningContainer& banner = *view.StartWarningContainer();
    ASSERT_TRUE(banner.Owner().ActiveSelf());
    EXPECT_EQ(Text(banner.lb_mainText), "Thornwood");
    EXPECT_EQ(Text(banner.lb_subText), "Node 1");
    const auto* fadeIn = banner.tweenShow.Get()->GetComponent<platform::ui::Widget>();
    // The banner is active from the first moment but fully transparent, so being active does not
    // yet mean that the player sees it.
    EXPECT_FLOAT_EQ(fadeIn->alpha, 0.0f);
    // The ticks add up: 25 of 0.02 s make 0.5 s, 75 more make 2 s, and the last 26 end at 2.52 s,
    // just after the banner switches itself off.
    world.Ticks(25);  // 0.5 s: in
    EXPECT_FLOAT_EQ(fadeIn->alpha, 1.0f);
    world.Ticks(75);  // 2 s: still fading out
    EXPECT_TRUE(banner.Owner().ActiveSelf());
    world.Ticks(26);  // 2.52 s: gone
    EXPECT_FALSE(banner.Owner().ActiveSelf());

    // The banner is already off here, so this checks that a second start does not open it again
    // when the mode declines.
    texts.startWarning = false;
    world.Signal<OnDungeonStartSignal>()->Dispatch();
    EXPECT_FALSE(banner.Owner().ActiveSelf());
}

TEST_F(DungeonInterfaceTest, LeavingTheApplicationOpensThePausePopupOnlyInAPlayedRun) {
    const auto& camera = world.ui.Camera("UI");
    // These two assertions secure the starting point: if the interface were not on screen to begin
    // with, the rows that expect no popup would pass for the wrong reason.
    ASSERT_TRUE(camera.DrawsLayer(view.Owner().Layer())) << view.Owner().Layer();
    ASSERT_TRUE(view.IsOnScreen());
    struct Case {
        const char* when;
        std::function<void()> arrange;
        int popups;
    };
    // Each row spoils one condition of an otherwise normal run, and popups is the number expected
    // from a single event.
    const std::vector<Case> cases{
        {"in a normal run", [] {}, 1},
        {"while loading", [this] { world.playState->inLoadingScene = true; }, 0},
        {"while paused", [this] { world.playState->paused = true; }, 0},
        {"with the interface camera off", [this] { world.ui.Camera("UI").SetEnabled(false); }, 0},
        {"with the interface faded out", [this] { view.Owner().AddComponent<platform::ui::Panel>().alpha = 0.0f; }, 0},
        {"after the run's end", [this] { world.record->SetDungeonEnd(); }, 0},
        {"in the tutorial",
         [this] {
             world.playState->adventureDungeonEnter =
                 world.configs->GetConfig<config::DungeonConfig>()->GetTutorialDungeon()->id;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        c.arrange();
        pausePopups = 0;
        application.OnPause();
        EXPECT_EQ(pausePopups, c.popups);
        // The counter is not reset between the two events, so a normal run goes from 1 to 2 while
        // the other rows stay at 0.
        application.OnBackKey();
        EXPECT_EQ(pausePopups, 2 * c.popups);
        // Undo for the next case.
        world.playState->inLoadingScene = false;
        world.playState->paused = false;
        world.ui.Camera("UI").SetEnabled(true);
        // The faded-out row adds a panel that stays on the interface, so it is made opaque again
        // for the later rows. Before that row there may be none, hence the null check.
        if (auto* panel = view.Owner().GetComponent<platform::ui::Panel>()) panel->alpha = 1.0f;
        world.record->isDungeonEnd = false;
        world.playState->adventureDungeonEnter = 1;
    }
}

TEST_F(DungeonInterfaceTest, TheBackKeyWhileLoadingAsksBeforeClosingTheApplication) {
    world.playState->inLoadingScene = true;
    application.OnBackKey();
    // Stops the test when no question arrived, since the lines below dereference the optional.
    ASSERT_TRUE(confirm.has_value());
    EXPECT_EQ(confirm->content, "Close the game?");
    EXPECT_EQ(confirm->btnLefttext, "No");
    EXPECT_EQ(confirm->btnRightText, "Yes");
    // The question can be neither closed nor dismissed with the back key, so the player has to
    // choose. The No button has no action of its own.
    EXPECT_FALSE(confirm->enableClose);
    EXPECT_FALSE(confirm->enableBack);
    EXPECT_FALSE(confirm->btnLeftAction);
    // Calls what the Yes button would run. Only this asks for the application to quit; the back
    // key itself has just opened the question.
    confirm->btnRightAction();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(pausePopups, 0);
}

TEST_F(DungeonInterfaceTest, ThePauseButtonOpensThePausePopup) {
    // Goes through the button's own click handling, so the link from the button to the signal is
    // covered too.
    view.btn_pause.Get()->GetComponent<platform::ui::Button>()->OnUiClick();
    EXPECT_EQ(pausePopups, 1);
}

TEST_F(DungeonInterfaceTest, TheApplicationsListenersGoWithTheInterface) {
    platform::engine::SceneObject::Destroy(view.Owner());
    // The tick lets the destruction take effect before the application's events are sent.
    world.Tick();
    application.OnPause();
    application.OnBackKey();
    EXPECT_EQ(pausePopups, 0);
    // The fixture does not listen to this signal, so any listener left would be one that the
    // destroyed interface failed to remove.
    EXPECT_EQ(world.Signal<OnDungeonStartSignal>()->ListenerCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
