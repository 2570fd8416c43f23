#pragma once

#include <memory>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/mode/BattleModeParts.h"
#include "userdata/records/ItemInfo.h"

namespace config {
class CraftConfig;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

struct RaidWinParameter;

// A won raid battle: the rewards are drawn for the hero's place in the
// battle's damage ranking (a hero who never hit the boss comes last) from
// the difficulty's first-place rows and granted at once, whatever the raid's
// online and single-mode settings. When the raid reports results the battle
// time goes to the hero's local record and the kill to the raid service,
// whose answer (or failure tooltip) comes before the raid win effect;
// otherwise the effect starts at once. Then the end of the match goes to
// analytics, the war and campaign quests are told and the save is written.
class OnRaidBossWinLogic final : public IOnBattleWinLogic {
public:
    // The binder must outlive the logic.
    OnRaidBossWinLogic(config::RaidBossConfig::Room roomInfo, platform::inject::InjectionBinder& injectionBinder);

    void OnExcute() override;
    // The win result; null before the win.
    std::shared_ptr<const RaidWinParameter> GetParameter() const { return parameter; }

    // What the win popup shows of granted rewards: a rune's quantity is its
    // count, a crafting material becomes one item of the table's material
    // kind and rarity whose value is the amount. A material the table lacks
    // is shown as it was drawn (logged), and so is every material without
    // the crafting table (logged by the tables).
    static void ValidateRewardForDisplay(std::vector<userdata::ItemInfo>& rewards, const config::CraftConfig& crafting);

private:
    config::RaidBossConfig::Room roomInfo;
    platform::inject::InjectionBinder& injectionBinder;
    std::shared_ptr<RaidWinParameter> parameter;
};

}  // namespace dungeon
