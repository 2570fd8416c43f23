#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/hub/challengemap/ChallengeMapButtonRaidBoss.h"
#include "app/hub/challengemap/ChallengeMapButtons.h"
#include "app/hub/challengemap/ChallengeMapLockTypes.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/tower/BloodyTowerUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/tower/BloodyTowerPopup.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "services/state/GameStaticData.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using helpers::FeatureName;
using Mode = ui::ChallengeMapButton::Mode;
using LockType = ui::ChallengeMapButton::LockType;
using ui_test::ShellWorld;

constexpr const char* kMap = "UI_Camera1/ChallengeMapPopup";

std::shared_ptr<platform::cloud::RemoteConfig> RemoteWithLockTypes(const std::string& list) {
    auto remote = std::make_shared<platform::cloud::RemoteConfig>();
    platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> values;
    values.Set(ui::ChallengeMapLockTypes::kRemoteKey, list);
    remote->SetDefaults(values);
    return remote;
}

// The remote list by mode: spaces are dropped, a shorter list gives every
// missing mode its first entry, and any number but 0 locks by the map.
TEST(ChallengeMapLockTypes, EachModeReadsItsEntryOrTheFirst) {
    struct Case {
        const char* list;
        std::vector<LockType> byMode;  // Tower, Arena, Raid, DailyChallenge
    };
    const std::vector<Case> cases = {
        {"1,1,1,1", {LockType::Map, LockType::Map, LockType::Map, LockType::Map}},
        {"0,1,0,1", {LockType::Level, LockType::Map, LockType::Level, LockType::Map}},
        {"0", {LockType::Level, LockType::Level, LockType::Level, LockType::Level}},
        {" 1 , 0 ", {LockType::Map, LockType::Level, LockType::Map, LockType::Map}},
        {"2,0,0,0", {LockType::Map, LockType::Level, LockType::Level, LockType::Level}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ui::ChallengeMapLockTypes types(RemoteWithLockTypes(c.list));
        for (Mode mode : {Mode::Tower, Mode::Arena, Mode::Raid, Mode::DailyChallenge})
            EXPECT_EQ(types.GetChallengeMapLockType(mode), c.byMode[static_cast<std::size_t>(mode)])
                << "mode " << static_cast<int>(mode);
    }
    ui::ChallengeMapLockTypes builtIn(nullptr);
    EXPECT_EQ(builtIn.GetChallengeMapLockType(Mode::Arena), LockType::Map) << "the built-in list";
}

// The first answer for a mode holds for the run; an entry that is no
// number is logged, reads as the map lock and is asked again next time.
TEST(ChallengeMapLockTypes, AnswersAreKeptButABadEntryIsNot) {
    const auto remote = RemoteWithLockTypes("0,x");
    ui::ChallengeMapLockTypes types(remote);
    test_support::LogCapture log;
    EXPECT_EQ(types.GetChallengeMapLockType(Mode::Tower), LockType::Level);
    EXPECT_EQ(types.GetChallengeMapLockType(Mode::Arena), LockType::Map);
    EXPECT_NE(log.Text().find("challenge_map_lock_type"), std::string::npos) << log.Text();
    platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> values;
    values.Set(ui::ChallengeMapLockTypes::kRemoteKey, std::string("1,0"));
    remote->SetDefaults(values);
    EXPECT_EQ(types.GetChallengeMapLockType(Mode::Tower), LockType::Level) << "kept from the first answer";
    EXPECT_EQ(types.GetChallengeMapLockType(Mode::Arena), LockType::Level) << "read again after the bad entry";
}

// The features the tests open; every other one needs level 14 and the
// world-map node named "Node 1_10".
class OpenFeatures final : public ui::FeatureUnlocksPort {
public:
    std::set<FeatureName> open;

    bool IsUnlockFeature(FeatureName feature) override { return open.count(feature) != 0; }
    int32_t GetLevelUnlock(FeatureName) override { return 14; }
    std::string GetMapUnlockName(FeatureName feature) override { return IsUnlockFeature(feature) ? "" : "Node 1_10"; }
    int32_t HighestLevelRequire(FeatureName) override { return 14; }
    int32_t HeroLevel(const userdata::MainCharacterData&) override { return 0; }
    std::string CrossPromotionUrl() override { return {}; }
};

class LiveEvents final : public dungeon::LiveEventAvailability {
public:
    bool IsWarEventAvailable() override { return war; }
    bool IsDemonInvasionAvailable() override { return invasion; }
    bool war = false;
    bool invasion = false;
};

// The game's context with the challenge map's sources faked: the features
// opened, the remote lock types, the live events and the arena's and the
// raid's season clocks (on a real time that stands still);
// the tooltips and the screens the buttons open are heard.
struct MapWorld {
    ShellWorld world;
    std::shared_ptr<OpenFeatures> featureReads = std::make_shared<OpenFeatures>();
    std::set<FeatureName>& open = featureReads->open;
    std::shared_ptr<LiveEvents> events = std::make_shared<LiveEvents>();
    std::vector<std::string> tooltips;
    std::vector<std::string> opened;

    platform::engine::ManualMonotonicClock realClock;
    platform::engine::ManualTimeSource realTime{realClock};
    std::shared_ptr<features::ArenaCurrentSeasonDataManager> arenaSeason =
        std::make_shared<features::ArenaCurrentSeasonDataManager>(realTime);
    std::shared_ptr<features::RaidCurrentSeasonDataManager> raidSeason =
        std::make_shared<features::RaidCurrentSeasonDataManager>(realTime);

    ~MapWorld() {
        core::Service::Unset<features::ArenaCurrentSeasonDataManager>();
        core::Service::Unset<features::RaidCurrentSeasonDataManager>();
    }

    explicit MapWorld(const std::string& lockTypes = "1,1,1,1") {
        core::Service::Set(arenaSeason);
        core::Service::Set(raidSeason);
        world.Binder().Unbind<ui::FeatureUnlocksPort>();
        world.Binder().Bind<ui::FeatureUnlocksPort>().ToValue(featureReads).CrossContext();
        platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> values;
        values.Set(ui::ChallengeMapLockTypes::kRemoteKey, lockTypes);
        world.Get<platform::cloud::RemoteConfig>().SetDefaults(values);
        world.Binder().Bind<dungeon::LiveEventAvailability>().ToValue(events);
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        // The daily challenge's and the invasion's screens, heard where the game has none.
        if (!world.Binder().HasBinding<dungeon::ShowDailyChallengePopupSignal>())
            world.Binder().Bind<dungeon::ShowDailyChallengePopupSignal>().ToSingleton();
        if (!world.Binder().HasBinding<dungeon::ShowMainDemonPopupSignal>())
            world.Binder().Bind<dungeon::ShowMainDemonPopupSignal>().ToSingleton();
        world.Get<dungeon::ShowDailyChallengePopupSignal>().AddListener([this] { opened.push_back("daily challenge"); });
        world.Get<dungeon::ShowMainDemonPopupSignal>().AddListener(
            [this](const dungeon::ShowPopupNotifyParameter&) { opened.push_back("invasion"); });
    }

    ui::ChallengeMapPopup& Open() {
        world.Get<ui::ShowChallengeMapPopupSignal>().Dispatch();
        world.Opened();
        ui::ChallengeMapPopup* popup = ui::ShellPopup<ui::ChallengeMapPopup>(world.Binder());
        if (popup == nullptr) throw std::runtime_error("The challenge map did not open");
        return *popup;
    }
    template <class T>
    T& Button(const platform::engine::ObjectHandle& slot) {
        T* button = platform::ui::parts::ComponentOf<T>(slot);
        if (button == nullptr) throw std::runtime_error("The slot has no such button");
        return *button;
    }
    // Tells the mode's season clock the server time and a season starting
    // startsIn ms later.
    void SeasonStartsIn(const std::string& mode, int64_t now, int64_t startsIn) {
        if (mode == "Arena") {
            arenaSeason->SetServerTime(now);
            arenaSeason->SetSeasonInfo(now + startsIn, now + startsIn + 86'400'000, 1);
        } else {
            raidSeason->SetServerTime(now);
            features::raid::GetSeasonDataResult data;
            data.currentSeasonStartTime = now + startsIn;
            data.currentSeasonEndTime = now + startsIn + 86'400'000;
            raidSeason->SetSeasonInfo(data);
        }
    }
    std::string LockText(const char* mode) { return world.Driver().Text(std::string(kMap) + "/Modes/" + mode + "/Lock/Label"); }
    bool Tap(const char* mode) { return world.Driver().Tap(std::string(kMap) + "/Modes/" + mode + "/Click"); }
    int32_t TowerFloorOneLevel() {
        auto& playState = dynamic_cast<app::GameStaticData&>(world.Get<dungeon::GameStaticData>());
        return config::BloodyTowerUtils::GetLevelRequiredToUnlockFloor(
            1, *playState.GetConfigManager()->GetConfig<config::BloodyTowerConfig>());
    }
};

bool AnySpriteGrey(platform::engine::SceneObject& object) {
    for (auto* sprite : object.GetComponents<platform::ui::Sprite>())
        if (sprite->grey) return true;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (AnySpriteGrey(*object.GetChild(i))) return true;
    return false;
}

// Locked by the level, the tower names floor 1's level and the arena its
// unlock level, in the lock block and in the tooltip alike; locked by the
// map, the block shows the short node text and the tooltip the long one.
TEST(ChallengeMapButtons, ALockedModeTellsItsLevelOrItsNode) {
    struct Case {
        const char* lockTypes;
        const char* mode;
        bool levelLock;
    };
    const std::vector<Case> cases = {
        {"0", "Tower", true}, {"0", "Arena", true}, {"0", "Raid", true},
        {"1", "Tower", false}, {"1,1", "Arena", false}, {"1,1,1", "Raid", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " with " + c.lockTypes);
        MapWorld map(c.lockTypes);
        map.Open();
        const int32_t level = std::string(c.mode) == "Tower" ? map.TowerFloorOneLevel() : 14;
        const std::string shortText = c.levelLock ? "Requires level " + std::to_string(level) : "Clear Node 1_10";
        const std::string longText =
            c.levelLock ? shortText : "Clear the node Node 1_10 on the world map to unlock";
        EXPECT_EQ(map.LockText(c.mode), shortText);
        EXPECT_TRUE(map.world.IsShown(std::string(kMap) + "/Modes/" + c.mode + "/Lock"));
        EXPECT_TRUE(AnySpriteGrey(*platform::ui::FindByPath(map.world.Scene(), std::string(kMap) + "/Modes/" + c.mode + "/Active")));
        ASSERT_TRUE(map.Tap(c.mode));
        EXPECT_EQ(map.tooltips, std::vector<std::string>{longText});
    }
}

// Unlocked, a mode loses its lock and grey look, shows its effect and opens
// its screen: the tower its own, the arena and the raid their season entry.
TEST(ChallengeMapButtons, AnUnlockedModeOpensItsScreen) {
    const std::set<FeatureName> open = {FeatureName::Tower, FeatureName::Arena, FeatureName::Raid};
    {
        MapWorld map;
        map.open = open;
        int towers = 0;
        map.world.Get<dungeon::ShowBloodyTowerPopupSignal>().AddListener([&towers] { ++towers; });
        ui::ChallengeMapPopup& popup = map.Open();
        for (const char* mode : {"Tower", "Arena", "Raid"}) {
            SCOPED_TRACE(mode);
            EXPECT_FALSE(map.world.IsShown(std::string(kMap) + "/Modes/" + mode + "/Lock"));
            EXPECT_FALSE(AnySpriteGrey(*platform::ui::FindByPath(map.world.Scene(), std::string(kMap) + "/Modes/" + mode + "/Active")));
        }
        auto& tower = map.Button<ui::ChallengeMapButtonBloodyTower>(popup.buttonBloodyTower);
        ASSERT_NE(tower.fx.Get(), nullptr) << "the effect of the challenge-map buttons";
        EXPECT_TRUE(tower.fx.Get()->ActiveSelf());
        EXPECT_FLOAT_EQ(tower.fx.Get()->GetTransform().LocalPosition().z, ui::ChallengeMapButton::kFxZ);
        ASSERT_TRUE(map.Tap("Tower"));
        EXPECT_EQ(towers, 1);
    }
    // A season entry holds the map while it waits for the cloud: each mode
    // is tapped on a map of its own.
    struct SeasonEntry {
        const char* mode;
        std::function<void(MapWorld&, int&)> listen;
    };
    const std::vector<SeasonEntry> entries = {
        {"Arena",
         [](MapWorld& map, int& heard) {
             map.world.Get<features::CheckShowArenaPopupSignal>().AddListener([&heard] { ++heard; });
         }},
        {"Raid",
         [](MapWorld& map, int& heard) {
             map.world.Get<features::CheckShowRaidPopupSignal>().AddListener([&heard] { ++heard; });
         }},
    };
    for (const SeasonEntry& entry : entries) {
        SCOPED_TRACE(entry.mode);
        MapWorld map;
        map.open = open;
        int heard = 0;
        entry.listen(map, heard);
        map.Open();
        ASSERT_TRUE(map.Tap(entry.mode));
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(map.tooltips.empty()) << "the mode is there, not coming";
    }
}

// A button without its effect changes only its look and its lock block
// with the lock; with it, the effect stands exactly while unlocked.
TEST(ChallengeMapButtons, TheEffectIsMadeUnlessDisabledAndFollowsTheLock) {
    for (bool disableFx : {true, false}) {
        SCOPED_TRACE(disableFx ? "without the effect" : "with the effect");
        MapWorld map;
        platform::engine::SceneObject& mode = map.world.Scene().CreateObject("Mode");
        mode.SetActive(false);
        platform::engine::SceneObject& click = map.world.Scene().CreateObject("Click", &mode);
        platform::engine::SceneObject& lock = map.world.Scene().CreateObject("Lock", &mode);
        auto& button = mode.AddComponent<ui::ChallengeMapButtonBloodyTower>();
        button.disableFx = disableFx;
        button.btnClick = click.Handle();
        button.wg_lock = lock.Handle();
        mode.SetActive(true);
        ASSERT_EQ(button.fx.Get() != nullptr, !disableFx);
        button.Check();
        EXPECT_TRUE(lock.ActiveSelf());
        if (!disableFx) {
            EXPECT_FALSE(button.fx.Get()->ActiveSelf());
        }
        map.open = {FeatureName::Tower};
        button.Check();
        EXPECT_FALSE(lock.ActiveSelf());
        if (!disableFx) {
            EXPECT_TRUE(button.fx.Get()->ActiveSelf());
        }
    }
}

// The daily challenge's button stands only while the war or the invasion
// event runs, and opens the daily challenge during the war, else the
// invasion's screen. Its badge shows from the unlock until the daily
// challenge's screen stores that it was opened.
TEST(ChallengeMapButtons, TheDailyChallengeFollowsTheEventsAndItsBadgeTheUnlock) {
    struct Case {
        const char* name;
        bool war;
        bool invasion;
        bool shown;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"no event", false, false, false, {}},
        {"the war", true, false, true, {"daily challenge"}},
        {"the invasion", false, true, true, {"invasion"}},
        {"both", true, true, true, {"daily challenge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapWorld map;
        map.open = {FeatureName::DailyChallenge};
        map.events->war = c.war;
        map.events->invasion = c.invasion;
        map.Open();
        const std::string button = std::string(kMap) + "/Modes/DailyChallenge";
        ASSERT_EQ(map.world.IsShown(button), c.shown);
        if (!c.shown) continue;
        EXPECT_TRUE(map.world.IsShown(button + "/Badge")) << "unlocked and never opened";
        ASSERT_TRUE(map.Tap("DailyChallenge"));
        EXPECT_EQ(map.opened, c.opened);
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, false);
        map.world.Seconds(0.2f);
        EXPECT_FALSE(map.world.IsShown(button + "/Badge"));
    }
    MapWorld locked;
    locked.events->war = true;
    locked.Open();
    EXPECT_FALSE(locked.world.IsShown(std::string(kMap) + "/Modes/DailyChallenge/Badge")) << "still locked";
}

// Before the season starts, with the server time known, the arena and the
// raid count down in hours, minutes and seconds, even under an hour; once
// it started, while the time is unknown, or while the mode is locked, the
// countdown stays hidden.
TEST(ChallengeMapButtons, TheSeasonalModesCountDownToTheirSeasonStart) {
    struct Case {
        const char* name;
        bool unlocked;
        bool known;
        int64_t startsIn;  // ms
        bool shown;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"under an hour", true, true, 65'500, true, "00:01:05"},
        {"over an hour", true, true, 3'725'000, true, "01:02:05"},
        {"a second left", true, true, 1'000, true, "00:00:01"},
        {"started", true, true, -1'000, false, ""},
        {"time unknown", true, false, 65'000, false, ""},
        {"locked", false, true, 65'000, false, ""},
    };
    for (const char* mode : {"Arena", "Raid"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + ", " + c.name);
            MapWorld map;
            if (c.unlocked) map.open = {std::string(mode) == "Arena" ? FeatureName::Arena : FeatureName::Raid};
            if (c.known) map.SeasonStartsIn(mode, 1'700'000'000'000, c.startsIn);
            map.Open();
            const std::string countdown = std::string(kMap) + "/Modes/" + mode + "/UnderProcess";
            EXPECT_EQ(map.world.IsShown(countdown), c.shown);
            if (c.shown) {
                EXPECT_EQ(map.world.Driver().Text(countdown + "/lb_time"), c.text);
            }
        }
    }
}

// At the season's start the countdown goes within a second.
TEST(ChallengeMapButtons, TheRaidCountdownGoesWithinASecondOfTheStart) {
    MapWorld map;
    map.open = {FeatureName::Raid};
    map.SeasonStartsIn("Raid", 1'700'000'000'000, 1'000);
    map.Open();
    const std::string countdown = std::string(kMap) + "/Modes/Raid/UnderProcess";
    ASSERT_TRUE(map.world.IsShown(countdown));
    map.raidSeason->SetServerTime(1'700'000'001'000);
    map.world.Seconds(1.0f);
    EXPECT_FALSE(map.world.IsShown(countdown));
}

// The raid's badge stands while its preference says the raid was unlocked
// and its screen not opened yet.
TEST(ChallengeMapButtons, TheRaidBadgeFollowsItsPreference) {
    MapWorld map;
    map.open = {FeatureName::Raid};
    const std::string badge = std::string(kMap) + "/Modes/Raid/Badge";
    map.Open();
    map.world.Seconds(0.2f);
    EXPECT_FALSE(map.world.IsShown(badge)) << "not stored yet";
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, true);
    map.world.Seconds(0.2f);
    EXPECT_TRUE(map.world.IsShown(badge));
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, false);
    map.world.Seconds(0.2f);
    EXPECT_FALSE(map.world.IsShown(badge));
}

// Opening the challenge map: a frame later the hub's challenge badge goes
// out, the map shows with its locks checked, the loading screen is removed
// and the screen's analytics are sent; the back key then asks for the hub.
TEST(ChallengeMapPopupTest, OpeningClearsTheHubsBadgeAndRemovesTheLoadingScreen) {
    MapWorld map;
    auto loader = std::make_shared<dungeon_test::CountingSceneLoader>();
    loader->sceneName = "Main";
    map.world.Binder().Bind<dungeon::SceneLoader>().ToValue(loader);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, true);
    features::MainSceneButtonChallengeNotify hubBadge;
    ASSERT_TRUE(hubBadge.IsNotify());
    map.world.Get<ui::ShowChallengeMapPopupSignal>().Dispatch();
    EXPECT_EQ(loader->loadingScreenRemovals, 0) << "not before the frame's end";
    map.world.Frames(2);
    EXPECT_FALSE(hubBadge.IsNotify());
    EXPECT_EQ(loader->loadingScreenRemovals, 1);
    EXPECT_TRUE(map.world.IsShown(kMap));
    EXPECT_EQ(map.world.Driver().Text(std::string(kMap) + "/ResourcesContainer/UserResourceBar/TitleContainer/lb_title"),
              "Challenge map");
    int hubs = 0;
    map.world.Get<dungeon::ShowMainScenePopupSignal>().AddListener([&hubs] { ++hubs; });
    map.world.Opened();
    map.world.PressBack();
    EXPECT_FALSE(map.world.IsShown(kMap));
    EXPECT_EQ(hubs, 1) << "the back key leads to the hub";
}

// The mastery shortcut stands only once mastery is unlocked; the other
// shortcuts always do.
TEST(ChallengeMapPopupTest, TheMasteryShortcutWaitsForMastery) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        MapWorld map;
        if (unlocked) map.open = {FeatureName::Mastery};
        map.Open();
        EXPECT_EQ(map.world.IsShown(std::string(kMap) + "/Shortcuts/Mastery"), unlocked);
        for (const char* shortcut : {"Equipment", "Skill", "Chest"})
            EXPECT_TRUE(map.world.IsShown(std::string(kMap) + "/Shortcuts/" + shortcut)) << shortcut;
    }
}

// Hub, challenge map, tower, back to the challenge map, back to the hub.
TEST(ChallengeMapPopupTest, TheTowerLeadsBackToTheMapAndTheMapToTheHub) {
    MapWorld map;
    map.open = {FeatureName::Tower};
    map.world.Hero().GetBloodyTowerProgressData().ValidateWithConfig(3);
    map.world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
    map.world.Opened();
    ASSERT_TRUE(map.world.Driver().Tap("UI_Camera1/MainScenePopup/Challenge"));
    map.world.Opened();
    ASSERT_TRUE(map.world.IsShown(kMap));
    EXPECT_FALSE(map.world.IsShown("UI_Camera1/MainScenePopup"));
    ASSERT_TRUE(map.Tap("Tower"));
    map.world.Opened();
    EXPECT_TRUE(map.world.IsShown("UI_Camera2/BloodyTowerPopup"));
    EXPECT_FALSE(map.world.IsShown(kMap)) << "a full-screen screen closes the others";
    map.world.PressBack();
    map.world.Opened();
    EXPECT_FALSE(map.world.IsShown("UI_Camera2/BloodyTowerPopup"));
    EXPECT_TRUE(map.world.IsShown(kMap));
    map.world.PressBack();
    map.world.Opened();
    EXPECT_FALSE(map.world.IsShown(kMap));
    EXPECT_TRUE(map.world.IsShown("UI_Camera1/MainScenePopup"));
}

// The headless picture of the challenge map: the locked tower is drawn in
// grey, the unlocked arena in its blue and the unlocked raid in its purple.
TEST(ChallengeMapPopupTest, AHeadlessPictureShowsTheLockedModesGrey) {
    MapWorld map;
    map.open = {FeatureName::Arena, FeatureName::Raid};
    map.events->war = true;
    map.Open();
    test_support::TempFolder folder;
    const std::filesystem::path png = folder.Path() / "challenge_map.png";
    map.world.SavePng(png);
    std::string error;
    const auto picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    const auto at = [&picture](float x, float y) {
        return picture->At(static_cast<int>(x / 1280.0f * static_cast<float>(picture->Width())),
                           static_cast<int>(y / 720.0f * static_cast<float>(picture->Height())));
    };
    // The modes' art stands 20 above the middle, the tower 450 left of it,
    // the arena 150 left and the raid 150 right; 30 below their middles and
    // 100 right of them nothing covers it.
    const auto tower = at(640.0f - 450.0f + 100.0f, 360.0f - 20.0f + 30.0f);
    EXPECT_NEAR(tower[0], tower[2], 8) << "grey";
    EXPECT_NEAR(tower[0], tower[1], 8) << "grey";
    const auto arena = at(640.0f - 150.0f + 100.0f, 360.0f - 20.0f + 30.0f);
    EXPECT_GT(arena[2], arena[0] + 40) << "blue";
    const auto raid = at(640.0f + 150.0f + 100.0f, 360.0f - 20.0f + 30.0f);
    EXPECT_GT(raid[2], raid[1] + 40) << "purple";
    EXPECT_GT(raid[0], raid[1] + 20) << "purple";
}

}  // namespace GAME_FILE_LOCAL
