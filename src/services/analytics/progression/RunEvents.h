#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dungeon/ports/Metric.h"
#include "services/analytics/DurationMetric.h"

namespace config {
class EntityAbilities;
}

namespace services {

class NewCustomEventData;
class PlayerProgressionData;
class Sender;

// The analytics of an adventure or tower run: the outcome trackers (timed
// from the run's start, sent at the outcome) and the one-shot events. Each
// sends its first-generation event and then, for most, its second; the
// description is read when they send.
namespace PlayerProgressions {

using Description = std::shared_ptr<const PlayerProgressionData>;

// The hero's final attack, hit points and defence, as the power keys send
// them.
struct HeroPower {
    double attack = 0;
    double hp = 0;
    double defense = 0;

    static HeroPower Of(const config::EntityAbilities& stats);
    // The whole part of sqrt(attack x (hp + 0.1 x defence)).
    int32_t CharacterPower() const;
};

// A run's tracker: the description, the sender, and the whole seconds of
// its duration.
class RunTracker : public DurationMetric {
public:
    RunTracker(Sender& sender, Description playerProgressionData)
        : sender(&sender), playerProgressionData(std::move(playerProgressionData)) {}

protected:
    static int32_t MatchTime(double duration);

    Sender* sender;
    Description playerProgressionData;
};

// The relic slots and the hero's stats a tower tracker sends.
struct TowerRun {
    dungeon::AncientEquipmentMetric ancient1;
    dungeon::AncientEquipmentMetric ancient2;
    HeroPower entity;
    // The floor number and the highest unlocked floor, decimal.
    std::string towerNode;
    std::string towerHighestNode;
};

class DieInDungeonMode final : public RunTracker {
public:
    using RunTracker::RunTracker;
    void Reason(std::string value) { reason = std::move(value); }
    void UseHpPotion() { ++hpPotionUsageCount; }

private:
    std::string_view ClassName() const override { return "DieInDungeonMode"; }
    void OnSend(double duration) override;

    std::string reason;
    int32_t hpPotionUsageCount = 0;
};

class LoseDungeonMode final : public RunTracker {
public:
    using RunTracker::RunTracker;
    void Reason(std::string value) { reason = std::move(value); }
    void TryCount(int32_t value) { tryCount = value; }
    int32_t TryCount() const { return tryCount; }
    void UseHpPotion() { ++hpPotionUsageCount; }

private:
    std::string_view ClassName() const override { return "LoseDungeonMode"; }
    void OnSend(double duration) override;

    int32_t tryCount = 0;
    std::string reason;
    int32_t hpPotionUsageCount = 0;
};

class WinDungeonMode final : public RunTracker {
public:
    using RunTracker::RunTracker;
    void IsFirstTime(bool value) { isFirstTime = value; }
    void GainedExp(int32_t value) { gainedExp = value; }
    void GainedSoul(int32_t value) { gainedSoul = value; }
    void LoseBeforeClear(int32_t value) { loseBeforeClear = value; }
    void SetAncient(dungeon::AncientEquipmentMetric first, dungeon::AncientEquipmentMetric second) {
        ancient1 = std::move(first);
        ancient2 = std::move(second);
    }
    void SetEntity(const config::EntityAbilities& entityAbilities) { entity = HeroPower::Of(entityAbilities); }
    // One more reward; its rarity is not kept.
    void GainItem(const std::string& /*rarity*/) { ++gainedItemCount; }

private:
    std::string_view ClassName() const override { return "WinDungeonMode"; }
    // Without the hero's stats only the first event goes out.
    void OnSend(double duration) override;

    int32_t gainedExp = 0;
    int32_t gainedSoul = 0;
    int32_t gainedItemCount = 0;
    bool isFirstTime = false;
    int32_t loseBeforeClear = 0;
    // Empty slots until the entry gives them.
    dungeon::AncientEquipmentMetric ancient1{1, "", -1};
    dungeon::AncientEquipmentMetric ancient2{2, "", -1};
    std::optional<HeroPower> entity;
};

class DieInTowerMode final : public RunTracker {
public:
    DieInTowerMode(Sender& sender, Description data, TowerRun run)
        : RunTracker(sender, std::move(data)), run(std::move(run)) {}
    void Reason(std::string value) { reason = std::move(value); }
    void UseHpPotion() { ++hpPotionUsageCount; }

private:
    std::string_view ClassName() const override { return "DieInTowerMode"; }
    void OnSend(double duration) override;

    TowerRun run;
    std::string reason;
    int32_t hpPotionUsageCount = 0;
};

class LoseTowerMode final : public RunTracker {
public:
    LoseTowerMode(Sender& sender, Description data, TowerRun run, std::string losingReason)
        : RunTracker(sender, std::move(data)), run(std::move(run)), losingReason(std::move(losingReason)) {}
    // The reason known when the run is lost.
    void Reason(std::string value) { reason = std::move(value); }
    void TryCount(int32_t value) { tryCount = value; }
    int32_t TryCount() const { return tryCount; }
    void UseHpPotion() { ++hpPotionUsageCount; }

private:
    std::string_view ClassName() const override { return "LoseTowerMode"; }
    void OnSend(double duration) override;

    TowerRun run;
    std::string losingReason;
    int32_t tryCount = 0;
    std::string reason;
    int32_t hpPotionUsageCount = 0;
};

class WinTowerMode final : public RunTracker {
public:
    WinTowerMode(Sender& sender, Description data, TowerRun run)
        : RunTracker(sender, std::move(data)), run(std::move(run)) {}
    void Star(int32_t value) { star = value; }
    int32_t Star() const { return star; }
    void IsFirstWin(bool value) { firstWin = value; }
    bool IsFirstWin() const { return firstWin; }

private:
    std::string_view ClassName() const override { return "WinTowerMode"; }
    void OnSend(double duration) override;

    TowerRun run;
    int32_t star = 0;
    bool firstWin = false;
};

// The boosts switched on for a run's entry.
struct EntryBoosts {
    bool expBoosterUsed = false;
    bool soulBoosterUsed = false;
    bool hpPotionUsed = false;
};

void SendEnterDungeonMode(Sender& sender, const PlayerProgressionData& data, const EntryBoosts& boosts,
                          const dungeon::AncientEquipmentMetric& ancient1,
                          const dungeon::AncientEquipmentMetric& ancient2);
void SendEnterTowerMode(Sender& sender, const PlayerProgressionData& data, const EntryBoosts& boosts,
                        const dungeon::AncientEquipmentMetric& ancient1, const dungeon::AncientEquipmentMetric& ancient2,
                        const std::string& towerNode, const std::string& towerHighestNode);
void SendRessurectInDungeonMode(Sender& sender, const PlayerProgressionData& data);
// The health before the potion; a maximum of 0 sends the ratio it gives.
void SendUseHpPotionInDungeonMode(Sender& sender, const PlayerProgressionData& data, int32_t currentHp, int32_t maxHp);
void SendUnlockDungeonNode(Sender& sender, const PlayerProgressionData& data);
void SendFirstTimeClearDungeon(Sender& sender, const PlayerProgressionData& data, int32_t loseCount);

}  // namespace PlayerProgressions

}  // namespace services
