#pragma once

#include <memory>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/win/WinBookings.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class CharacterLevelUpCacheData;
class DailyQuestLogic;
class DungeonCompleteListener;
class FeatureUnlocks;
class Metric;
class PiggyBankConfig;
class QuestUnlockNotifyManager;
class TombstoneSouls;
class WorldMapProgress;
struct AddCharacterExpSignal;
struct ShowDungeonWinPopupSignal;

// The adventure's win: turns the run's record into the win result, books
// what the player earned (progress, souls, experience, items, memory shard,
// quests, piggy-bank savings, feature unlocks, achievements), starts the win
// effect that ends in the win popup, forces a save and reports a level-up.
// The tutorial dungeon books nothing but still plays, saves and reports.
class OnAdventureWinLogic final : public IOnBattleWinLogic {
public:
    // Both must outlive the logic; the hero is the run's.
    OnAdventureWinLogic(platform::inject::InjectionBinder& injectionBinder,
                        userdata::MainCharacterData& mainCharacterData);
    ~OnAdventureWinLogic() override;

    void OnExcute() override;
    // The win result; null before the win.
    std::shared_ptr<DungeonWinParameter> GenerateDungeonWinParameter() const { return parameter; }
    ShowDungeonWinPopupSignal& ShowWinPopupSignal();

    // The steps of OnExcute, in that order.
    void Prepare();
    bool IsTutorial() const;
    void AutoPickUpAllEquipmentOfLastStage();
    void Win(DungeonWinParameter& parameter);
    void SendMetricLevelUp();

    // The bookings of Win, in that order.
    void UpdateProgress(const DungeonWinParameter& parameter);
    void AddSoul(const DungeonWinParameter& parameter);
    void AddExp(const DungeonWinParameter& parameter);
    void AddEquipment(const DungeonWinParameter& parameter);
    void AddShard(const DungeonWinParameter& parameter);
    void UpdateFirstAnniversaryQuest();
    void UpdateXmasWarQuest(const DungeonWinParameter& parameter);
    void EnableAskForRateNotices();
    // Part of the win's souls into the hero's piggy banks, CRYSTAL then
    // SOUL, on top of the souls the hero gets.
    void SaveSoul(const DungeonWinParameter& parameter);
    void CheckUnlockFeatures();
    void UpdateDungeonCompleted(const DungeonWinParameter& parameter);
    void UpdateDailyQuest();

private:
    std::shared_ptr<TombstoneSouls> hellModeLogic;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<DailyQuestLogic> dql;
    std::shared_ptr<DungeonCompleteListener> dungeonCompleteListener;
    std::shared_ptr<Metric> metric;
    platform::inject::InjectionBinder& injectionBinder;
    userdata::MainCharacterData& _mainCharacterData;
    std::shared_ptr<DungeonWinParameter> parameter;

    WinBookings bookings;
    std::shared_ptr<WorldMapProgress> worldMapProgress;
    std::shared_ptr<AddCharacterExpSignal> addCharacterExpSignal;
    std::shared_ptr<FeatureUnlocks> featureUnlocks;
    std::shared_ptr<PiggyBankConfig> piggyBankConfig;
    std::shared_ptr<QuestUnlockNotifyManager> questUnlockNotifyManager;
    std::shared_ptr<CharacterLevelUpCacheData> levelUpCache;
};

}  // namespace dungeon
