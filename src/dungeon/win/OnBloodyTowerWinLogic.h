#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/win/WinBookings.h"
#include "userdata/records/ItemInfo.h"

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
}  // namespace config
namespace platform::engine {
class TimeSource;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class AchievementLogic;
class CampaignLogic;
class Metric;
class RandomRewards;

// The tower's win: grades the clear with the tower's three star rules, pays
// each star reward of the floor the hero had not earned before, records the
// floor's stars and unlocks the next floor, pays the floor's pass gift in
// souls at every clear, feeds the achievement, campaign and event counters,
// reports to analytics, starts the win effect and forces a save (the battle
// holds ordinary saves back, so a crash on the win popup would otherwise
// lose the rewards and the unlock). Made when the battle binds the mode,
// because its services are the battle's.
class OnBloodyTowerWinLogic final : public IOnBattleWinLogic {
public:
    // Everything must outlive the logic.
    OnBloodyTowerWinLogic(const config::BloodyTowerFloorInfo& floorInfo, Metric& metric,
                          AchievementLogic& achievementLogic, userdata::MainCharacterData& mainCharacterData,
                          platform::inject::InjectionBinder& injectionBinder);
    ~OnBloodyTowerWinLogic() override;

    void OnExcute() override;
    // The win result; null before the win.
    std::shared_ptr<DungeonWinParameter> GenerateDungeonWinParameter() const { return parameter; }
    int32_t CurrentFloor() const;

    void Prepare();
    // The star rewards of the stars earned now and not before, in star
    // order, each made concrete. A floor missing from the hero's tower
    // record pays none; a floor recorded below Unlocked pays from the first
    // star; a floor without a table row pays none (logged).
    std::vector<userdata::ItemInfo> GenerateReward(int32_t floor, int32_t star, config::ConfigManager& configManager);
    // Random equipment and random runes become a rolled piece or rune (a
    // roll without its recipe leaves the reward, which is then not
    // granted); other rewards stay as they are.
    void ValidateItemInfo(userdata::ItemInfo& itemInfo);
    // The booking of the win.
    void OnExcute(DungeonWinParameter& won);
    void AddEquipment(const DungeonWinParameter& won);
    void SaveSoul(int32_t soul);
    void UpdateFirstAnniversaryQuest();

private:
    std::shared_ptr<DungeonWinParameter> parameter;
    const config::BloodyTowerFloorInfo& floorInfo;
    Metric& metric;
    AchievementLogic& achievementLogic;
    userdata::MainCharacterData& mainCharacterData;

    platform::inject::InjectionBinder& injectionBinder;
    WinBookings bookings;
    std::shared_ptr<CampaignLogic> campaignLogic;
    std::shared_ptr<RandomRewards> randomRewards;
    std::shared_ptr<platform::engine::TimeSource> time;
};

}  // namespace dungeon
