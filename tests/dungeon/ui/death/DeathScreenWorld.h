#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/hell/HellModeLoss.h"
#include "support/dungeon/ScreenTestWorld.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace platform::ui {
class TestDriver;
}

namespace death_test {

// The mode's exits, as the popups ask for them.
class RecordingExits final : public dungeon::IBattleInterfaceLogic {
public:
    void Instantiate() override {}
    void InstantiateButtonInWinPopup(platform::engine::SceneObject&) override {}
    void SetActiveButtonInWinPopup(bool) override {}
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override { ++pauseExits; }
    void DungeonLosePopupClickExit() override { ++loseExits; }
    bool WarningWhenClickExitInPopupPause() override { return warnOnPauseExit; }

    bool warnOnPauseExit = true;
    int pauseExits = 0;
    int loseExits = 0;
};

class DeathMode final : public dungeon_test::UnusedBattleMode {
public:
    DeathMode(userdata::MainCharacterData& hero, RecordingExits& exits) : hero(hero), exits(exits) {}
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { return exits; }

private:
    userdata::MainCharacterData& hero;
    RecordingExits& exits;
};

// Video points the test sets; a payment runs at once when `paid`.
class FixedVideoPoints final : public dungeon::VideoPointPurchases {
public:
    int32_t GetCurrentVideoPoint() override { return points; }
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason, std::function<void()> onPurchase) override {
        prices.push_back(price);
        if (paid && onPurchase) onPurchase();
    }

    int32_t points = 60;
    bool paid = true;
    std::vector<int32_t> prices;
};

class FixedGuideAdvice final : public dungeon::LoseGuideAdvice {
public:
    bool HasStrongerItems(const userdata::MainCharacterData&) override { return strongerItems; }
    dungeon::HeroMainStats StatsBeforeAutoEquip(const userdata::MainCharacterData&) override { return before; }
    dungeon::HeroMainStats StatsAfterAutoEquip(const userdata::MainCharacterData&) override { return after; }
    int32_t GetAdventureSkillPointRemaining(const userdata::MainCharacterData&) override { return skillPoints; }
    bool HasBoughtOneFirstTopUpProduct(const userdata::MainCharacterData&) override { return boughtFirstTopUp; }

    bool strongerItems = false;
    dungeon::HeroMainStats before{100, 50, 1000};
    dungeon::HeroMainStats after{100, 50, 1000};
    int32_t skillPoints = 0;
    bool boughtFirstTopUp = false;
};

class FixedDeathPenalty final : public dungeon::HellModeLoss {
public:
    void OnDungeonLose(int32_t) override {}
    bool IsHellModeEnableWithId(int32_t nodeId) override { return hellNodes.contains(nodeId); }
    int32_t GetDeathLocationsCount() const override { return locations; }
    bool IsJustRemoveOldestLocation() const override { return justRemovedOldest; }

    std::set<int32_t> hellNodes;
    int32_t locations = 0;
    bool justRemovedOldest = false;
};

class FixedTutorial final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey key) override { return running.contains(key); }

    std::set<dungeon::TutorialKey> running;
};

// The battle's lose, resurrection, pause and pickup popups made from the
// shipped templates on the screen test world, with a mode, video points,
// guide advice and tutorial the tests set, and every request the popups
// make recorded: the confirmations (kept for the test to answer), tooltips,
// losses, pauses, resurrections, the screens opened after each main-scene
// load (which runs its action at once) and the settings (kept open until
// the test closes them).
class DeathScreenWorld {
public:
    DeathScreenWorld();
    ~DeathScreenWorld();

    template <class P>
    P& Popup(const std::string& templatePath) {
        return world.MakeView<P>(templatePath);
    }
    // Puts the hell difficulty's record on the battle's blackboard; before
    // the lose popup is made.
    void UseHellRecord();
    void Seconds(float seconds);
    // The object below the world's screen, as the test driver finds it.
    bool Shown(const std::string& path);
    std::string Text(const std::string& path);
    platform::ui::TestDriver& Driver();

    // Answers the last confirmation with its left (No) or right (Yes) button.
    void AnswerConfirm(bool yes);
    void CloseSettings();

    screen_test::ScreenTestWorld world;
    RecordingExits exits;
    std::shared_ptr<DeathMode> mode;
    std::shared_ptr<FixedVideoPoints> videos = std::make_shared<FixedVideoPoints>();
    std::shared_ptr<FixedGuideAdvice> advice = std::make_shared<FixedGuideAdvice>();
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    FixedDeathPenalty deathPenalty;

    std::vector<dungeon::ShowConfirmPopupParameter> confirms;
    std::vector<std::string> tooltips;
    std::vector<battle::DungeonLoseReason> losses;
    std::vector<bool> pauses;
    std::vector<dungeon::DungeonDeathPenaltyType> notices;
    int resurrections = 0;
    int mainSceneLoads = 0;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> retainRequests;
    std::function<void()> settingsOnHide;

private:
    std::unique_ptr<platform::ui::TestDriver> driver;
};

}  // namespace death_test
