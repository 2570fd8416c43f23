/*
 * Drives the dungeon's popup commands against popups made from the shipped templates and checks
 * where they are placed, how often they show and what they pass on. PopupWorld supplies the scene,
 * resources and binder; a command shows its popup and leaves a binding in the binder, through
 * which the tests reach the popup and its show count. A parameterised test covers placement and
 * reuse, single tests cover order, parameters and analytics, and a fixture with manual clocks
 * covers the daily bonus offer. That fixture replaces process-wide preferences and clocks, so it
 * must put them back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "config/enums/BattleMode.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/commands/DungeonPopupCmds.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "support/dungeon/ShippedInterfaceKit.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace GAME_FILE_LOCAL {

using helpers::PopupCamera;

// The battle scene's popups made from the shipped templates, under popup
// cameras UI_Camera1 to UI_Camera3 on layers 5 to 7.
class PopupWorld {
public:
    // The store factory captures this and uses the queue, which is why the queue is declared
    // before the resources. The cameras are plain scene objects: what matters to the tests is
    // their names and layers.
    PopupWorld()
        : resources([this] {
              return std::make_unique<platform::engine::DirectoryAssetStore>(
                  std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
          }) {
        resources.StartUp();
        for (int i = 1; i <= 3; ++i) scene.CreateObject("UI_Camera" + std::to_string(i)).SetLayer(4 + i);
    }

    // Hands out pointers to this world's own members, so a command made from them must not be used
    // after the world is gone.
    dungeon::PopupServices Services() { return {&scene, &resources, &binder}; }

    // Looks a popup up by its type, and gives null when the binder has no binding for it, so
    // callers can ask before the first showing.
    template <class Popup>
    Popup* Bound() {
        const auto bound = binder.TryGet<dungeon::PopupBinding<Popup>>("");
        return bound ? bound->Get() : nullptr;
    }

    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    platform::engine::ComponentRegistry registry;
    dungeon_test::ShippedInterfaceKit kit{registry};
    platform::engine::Scene scene{registry};
    platform::inject::InjectionBinder binder;
};

// One popup command with its expected place. The two functions hide the popup's concrete type, so
// a single test body can serve popups that share no type here.
struct PopupCase {
    const char* name;
    std::string path;
    PopupCamera camera;
    // Shows the popup once through its command.
    std::function<void(PopupWorld&)> show;
    // The shown popup's object and its showings.
    std::function<std::pair<platform::engine::SceneObject*, int>(PopupWorld&)> shown;
};

// Reduces a popup of a given type to its scene object and show count. A popup that was never bound
// gives null and 0, which the test turns into a failure before it dereferences anything.
template <class Popup>
std::pair<platform::engine::SceneObject*, int> ShownPopup(PopupWorld& world) {
    Popup* popup = world.Bound<Popup>();
    if (popup == nullptr) return {nullptr, 0};
    return {&popup->Owner(), popup->ShowCount()};
}

// The bonus reward popup is not in this list: whether it shows depends on stored preferences and
// the clock, which WinBonusGateTest sets up.
std::vector<PopupCase> PopupCases() {
    return {
        {"BossName", "GUIPrefabs/Dungeon/BossNamePopup", PopupCamera::UI_2,
         [](PopupWorld& w) { dungeon::ShowBossNamePopupCmd(w.Services()).Execute("Hellmag", 1.0f); },
         ShownPopup<dungeon::BossNamePopup>},
        {"Lose", "GUIPrefabs/Dungeon/DungeonLosePopup", PopupCamera::UI_2,
         [](PopupWorld& w) {
             dungeon::ShowDungeonLosePopupCmd(w.Services()).Execute({battle::DungeonLoseReason::OutOfTime, true});
         },
         ShownPopup<dungeon::DungeonLosePopup>},
        {"Pause", "GUIPrefabs/Dungeon/DungeonPausePopup", PopupCamera::UI_3,
         [](PopupWorld& w) {
             // Nothing listens to this signal; the command just needs one to send its pause
             // through.
             dungeon::PauseDungeonTimeSignal pause;
             dungeon::ShowDungeonPausePopupCmd(w.Services(), &pause).Execute();
         },
         ShownPopup<dungeon::DungeonPausePopup>},
        {"Pickup", "GUIPrefabs/Dungeon/DungeonPickupPopup", PopupCamera::UI_1,
         [](PopupWorld& w) { dungeon::ShowDungeonPickupPopupCmd(w.Services()).Execute({}); },
         ShownPopup<dungeon::DungeonPickupPopup>},
        {"Win", "GUIPrefabs/Dungeon/DungeonWinPopup", PopupCamera::UI_2,
         [](PopupWorld& w) { dungeon::ShowDungeonWinPopupCmd(w.Services()).Execute(nullptr); },
         ShownPopup<dungeon::DungeonWinPopup>},
    };
}

class PopupPlacementTest : public ::testing::TestWithParam<PopupCase> {};

// Shows the popup twice in the same world. The second showing must find the first object again, so
// the address stays the same while the count goes from 1 to 2.
TEST_P(PopupPlacementTest, ThePopupIsMadeOnceUnderItsCameraAndShownAgainAfterThat) {
    const PopupCase& c = GetParam();
    PopupWorld world;

    c.show(world);
    const auto [first, firstShowings] = c.shown(world);
    ASSERT_NE(first, nullptr);
    c.show(world);
    const auto [second, showings] = c.shown(world);

    const auto setup = helpers::GetPopupCameraSetup(c.camera);
    // Keeps the text after the last slash. Without a slash, rfind gives npos, and adding 1 wraps
    // to 0, so the whole path is kept.
    const std::string cameraName = std::string(setup.templatePath.substr(setup.templatePath.rfind('/') + 1));
    EXPECT_EQ(second, first);
    EXPECT_EQ(showings, 2);
    ASSERT_NE(first->Parent(), nullptr);
    EXPECT_EQ(first->Parent()->Name(), cameraName);
    // The popup takes over its camera's layer: under UI_Camera2, for example, it must be on layer
    // 6.
    EXPECT_EQ(first->Layer(), first->Parent()->Layer());
    // A second copy made by the second showing would make this 2.
    EXPECT_EQ(first->Parent()->ChildCount(), 1);
    // The object is named after its template, so GUIPrefabs/Dungeon/DungeonWinPopup must give
    // DungeonWinPopup.
    EXPECT_EQ(first->Name(), c.path.substr(c.path.rfind('/') + 1));
}

// GoogleTest builds test names from these, so a case's name must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryBattlePopup, PopupPlacementTest, ::testing::ValuesIn(PopupCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks the commands for their settings without executing them, so no popup is made and no template
// is loaded by this test.
TEST(PopupCommandsTest, PathsAndCamerasAreTheBattlesOwn) {
    PopupWorld world;
    const auto services = world.Services();
    dungeon::PauseDungeonTimeSignal pause;
    EXPECT_EQ(dungeon::ShowBossNamePopupCmd(services).GetAssetPath(), "GUIPrefabs/Dungeon/BossNamePopup");
    EXPECT_EQ(dungeon::ShowDungeonLosePopupCmd(services).GetAssetPath(), "GUIPrefabs/Dungeon/DungeonLosePopup");
    EXPECT_EQ(dungeon::ShowDungeonPausePopupCmd(services, &pause).GetAssetPath(), "GUIPrefabs/Dungeon/DungeonPausePopup");
    EXPECT_EQ(dungeon::ShowDungeonPickupPopupCmd(services).GetAssetPath(), "GUIPrefabs/Dungeon/DungeonPickupPopup");
    EXPECT_EQ(dungeon::ShowDungeonWinBonusRewardPopupCmd(services).GetAssetPath(),
              "GUIPrefabs/Dungeon/DungeonWinBonusRewardPopup");
    EXPECT_EQ(dungeon::ShowDungeonWinPopupCmd(services).GetAssetPath(), "GUIPrefabs/Dungeon/DungeonWinPopup");
    EXPECT_EQ(dungeon::ShowDungeonWinBonusRewardPopupCmd(services).GetCamera(), PopupCamera::UI_2);
    EXPECT_EQ(dungeon::ShowDungeonWinPopupCmd(services).GetInjectName(), "");
}

TEST(PopupCommandsTest, ThePausePopupPausesTheBattleBeforeItShows) {
    PopupWorld world;
    dungeon::PauseDungeonTimeSignal pause;
    std::vector<std::string> order;
    // The listener runs while the command is still executing and notes how often the popup has
    // shown by then. Zero showings in the single entry proves that the pause goes out first, once,
    // and that no resume follows.
    pause.AddListener([&](bool paused) {
        auto* popup = world.Bound<dungeon::DungeonPausePopup>();
        order.push_back(std::string(paused ? "pause" : "resume") + " with " +
                        std::to_string(popup ? popup->ShowCount() : 0) + " showings");
    });

    dungeon::ShowDungeonPausePopupCmd(world.Services(), &pause).Execute();

    EXPECT_EQ(order, std::vector<std::string>{"pause with 0 showings"});
    EXPECT_EQ(world.Bound<dungeon::DungeonPausePopup>()->ShowCount(), 1);
}

TEST(PopupCommandsTest, TheLosePopupsTitleAndVideoFollowItsParameters) {
    PopupWorld world;
    dungeon::ShowDungeonLosePopupCmd(world.Services()).Execute({battle::DungeonLoseReason::MainCharacterDeath, false});
    // The pointer is fetched once and read again after the second command, which holds only
    // because that command reuses the popup. The second half therefore also checks that new
    // parameters replace the old title and video setting.
    const auto* popup = world.Bound<dungeon::DungeonLosePopup>();
    EXPECT_EQ(platform::ui::parts::TextOf(popup->lb_text), "YOU_DIED") << "the key, without texts loaded";
    EXPECT_FALSE(popup->Parameters().enableVideo);
    dungeon::ShowDungeonLosePopupCmd(world.Services()).Execute({battle::DungeonLoseReason::OutOfTime, true});
    EXPECT_EQ(platform::ui::parts::TextOf(popup->lb_text), "MISSION_FAILED");
    EXPECT_TRUE(popup->Parameters().enableVideo);
}

// The binder can still hold the binding of the destroyed popup, so the command must notice that
// its object is gone. A count of 1 shows that a new popup was made, not an old one shown again.
TEST(PopupCommandsTest, ThePopupOfAClearedSceneIsMadeAgain) {
    PopupWorld world;
    dungeon::ShowBossNamePopupCmd(world.Services()).Execute("Hellmag", 1.0f);
    platform::engine::SceneObject::Destroy(world.Bound<dungeon::BossNamePopup>()->Owner());
    // Carries out the pending destruction, so the next command meets a scene without the popup.
    world.scene.FlushDestroyed();
    dungeon::ShowBossNamePopupCmd(world.Services()).Execute("Kraken", 0.5f);
    const auto* popup = world.Bound<dungeon::BossNamePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BossName(), "Kraken");
    EXPECT_EQ(popup->ShowCount(), 1);
}

// --- The daily win-bonus offer on a manual clock ---

constexpr int64_t kDay = 86400;
// 2024-03-10 10:00:00 UTC.
constexpr int64_t kMorning = 1710064800;

// Controls the stored preferences and the time that decide whether the bonus popup may show. Both
// are reached through static functions, so a test would otherwise see what an earlier one left
// behind.
class WinBonusGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        helpers::PlayerPrefsX::SetStore(&store);
        At(kMorning);
        helpers::TimeUtils::SetClocks(&wall, &realTime);
        helpers::TimeUtils::SetTimeStamp(0);
    }
    // The static helpers hold pointers to this fixture's members and must let go of them before
    // the members are destroyed.
    void TearDown() override {
        helpers::TimeUtils::SetClocks(nullptr, nullptr);
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    // The wall clock counts in milliseconds. The product for kMorning is 1710064800000, too large
    // for 32 bits, hence the int64_t parameter.
    void At(int64_t seconds) { wall.SetUnixMs(seconds * 1000); }
    // The showings so far.
    int Offer() {
        dungeon::ShowDungeonWinBonusRewardPopupCmd(world.Services()).Execute({});
        auto* popup = world.Bound<dungeon::DungeonWinBonusRewardPopup>();
        return popup ? popup->ShowCount() : 0;
    }
    // The preference is kept in whole seconds, so it can be compared with kMorning directly.
    int LastShown() { return helpers::PlayerPrefsX::GetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_DUNGEON_WIN_BONUS); }

    test_support::MemoryPreferenceStore store;
    platform::engine::ManualWallClock wall;
    platform::engine::ManualMonotonicClock realTime;
    PopupWorld world;
};

// Offers only a minute apart both show, and the second overwrites the recorded time.
TEST_F(WinBonusGateTest, WhileNotSkippedItShowsOnEveryWinAndRecordsEachTime) {
    EXPECT_EQ(Offer(), 1);
    EXPECT_EQ(LastShown(), kMorning);
    At(kMorning + 60);
    EXPECT_EQ(Offer(), 2);
    EXPECT_EQ(LastShown(), kMorning + 60);
}

// The steps build on one another, since each showing moves the recorded time forward. The offer at
// kMorning + kDay shows and is recorded, so the one 60 seconds later is measured against that and
// refused.
TEST_F(WinBonusGateTest, OnceSkippedItShowsOnlyAfterANewDayHasBegun) {
    struct Step {
        int64_t at;
        int showingsAfter;
    };
    EXPECT_EQ(Offer(), 1);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, true);
    const std::vector<Step> steps = {
        {kMorning + 3600, 1},        // the same day
        {kMorning + kDay, 2},        // the next day
        {kMorning + kDay + 60, 2},   // that day again
        {kMorning + 3 * kDay, 3},    // days later
    };
    for (const Step& step : steps) {
        At(step.at);
        EXPECT_EQ(Offer(), step.showingsAfter) << "at " << step.at;
    }
    // The last showing is recorded too: 1710064800 + 3 * 86400 = 1710324000.
    EXPECT_EQ(LastShown(), kMorning + 3 * kDay);
}

// The store starts empty, so there is no earlier showing to compare with and the first offer goes
// through despite the skip. It records the time, and the second offer at the same moment is
// refused.
TEST_F(WinBonusGateTest, ASkipWithoutAnyShowingShowsOnce) {
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, true);
    EXPECT_EQ(Offer(), 1);
    EXPECT_EQ(Offer(), 1);
}

// The won match's end is sent once the popup shows, with the mode being
// played and the engine's clock.
TEST(PopupCommandsTest, TheWinPopupSendsTheEndOfAWonMatchOfTheModePlayed) {
    struct Case {
        config::BattleMode mode;
        std::string event;
    };
    const std::vector<Case> cases{
        {config::BattleMode::Adventure, "end match 0 won at 2.500000"},
        {config::BattleMode::BloodyTower, "end match 1 won at 2.500000"},
        {config::BattleMode::DailyChallenge, "end match 5 won at 2.500000"},
    };
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    // Advanced once, before the loop, and not again, so the three cases share the time 2.5, which
    // appears in the event text with six decimals.
    time.Advance(2.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new world for each mode, so the show count starts over and must be 1 every time.
        PopupWorld world;
        dungeon_test::RunModeDouble mode;
        mode.mode = c.mode;
        dungeon_test::RecordingMetric metric;
        dungeon::ShowDungeonWinPopupCmd(world.Services(), {&metric, &mode, &time}).Execute(nullptr);
        ASSERT_NE(world.Bound<dungeon::DungeonWinPopup>(), nullptr);
        EXPECT_EQ(world.Bound<dungeon::DungeonWinPopup>()->ShowCount(), 1);
        EXPECT_EQ(metric.events, std::vector<std::string>{c.event});
    }
    dungeon_test::RecordingMetric metric;
    PopupWorld world;
    // The constructor itself throws, as Execute is never called here. Leaving analytics out
    // altogether is accepted, as the Win entry in PopupCases does, but a metric without a mode is
    // not.
    EXPECT_THROW(dungeon::ShowDungeonWinPopupCmd(world.Services(), {&metric, nullptr, &time}), std::exception)
        << "analytics without the mode";
}

}  // namespace GAME_FILE_LOCAL
