#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/economy/collection/MemoryShardConfig.h"
#include "core/ListenerList.h"
#include "dungeon/run/DungeonMonsterKilledManager.h"
#include "dungeon/run/DungeonObjectiveManager.h"
#include "dungeon/run/DungeonRunCounters.h"
#include "dungeon/raid/RaidWinParameter.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "platform/engine/Vector3.h"
#include "userdata/records/InventoryData.h"

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
class Dungeon;
class DungeonConfig;
}  // namespace config
namespace platform::engine {
class Random;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The record of one battle run: what happened in it (time, damage, potions,
// skills, objectives, kills), the hero's maximum health, the bonuses in
// force, the resurrections left, the items picked up, the boost items in
// use, the flags that steer the end of the run, and the current stage and
// wave. At a win it turns the counts into experience, souls, the memory-shard
// drop and the star rules.
class DungeonDataManager {
public:
    // What the record reads; everything must outlive it.
    struct Sources {
        // The hero whose run this is (the battle mode's hero).
        const userdata::MainCharacterData* mainCharacterData = nullptr;
        // The adventure dungeon entered last: the node the win is for.
        int32_t adventureDungeonEnter = 0;
        config::ConfigManager* configManager = nullptr;
        // The battle's generator; the shard roll reads it in its current
        // state.
        platform::engine::Random* battleRandom = nullptr;
        // The battle's blackboard, for the damaged entities.
        const core::BlackBoard* dungeonBlackBoard = nullptr;
        UpdateDungeonObjectiveListStageSignal* updateObjectiveListSignal = nullptr;
        UpdateDungeonObjectiveStageItemViewSignal* updateObjectiveItemSignal = nullptr;
    };

    using UpdateListener = core::ListenerList<void(float deltaTime)>;

    // A missing source throws core::NullReferenceError "{0} is null".
    explicit DungeonDataManager(const Sources& sources);

    void DungeonSkillUsed() { dungeonUsedSkill.Used(); }
    bool CheckDungeonSkillUsed() const { return dungeonUsedSkill.CheckUsedSkill(); }
    platform::engine::Vector3 DeathPositionOfBoss() const { return deathPositionOfBoss; }
    void DeathPositionOfBoss(platform::engine::Vector3 position) { deathPositionOfBoss = position; }
    platform::engine::Vector3 DeathPositionOfLastMonster() const { return deathPositionOfLastMonster; }
    void DeathPositionOfLastMonster(platform::engine::Vector3 position) { deathPositionOfLastMonster = position; }
    void SetMaxHp(float maxHp) { mainMaxHp = maxHp; }
    float GetMaxHp() const { return mainMaxHp; }
    void ResurrectionSuccess() { --resurrectionRemaining; }
    bool CanResurrection() const { return resurrectionRemaining > 0; }
    void AddBonusExpGained(float bonus) { bonusExpGained += bonus; }
    void AddBonusSoulGained(float bonus) { bonusSoulGained += bonus; }
    // The double-experience buff: +100 % experience.
    void SetDoubleExp();
    void AddReward(userdata::ItemInfo item) { ListReward->push_back(std::move(item)); }
    // Room for `count` more rewards, made at the battle's load so that the
    // pieces picked up in play add to the list without growing it.
    void MakeRoomForRewards(std::size_t count) { ListReward->reserve(ListReward->size() + count); }
    // A copy: items added later do not show in it.
    std::vector<userdata::ItemInfo> GetRewards() const;

    // Advances the play time, then tells the per-tick listeners.
    void Update(float deltaTime);
    template <class Listener>
    auto ListenOnUpdate(Listener&& listener) {
        return onUpdate.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void RemveListenOnUpdate(const Listener& listener) {
        onUpdate.Remove(listener);
    }

    int32_t GetTimePlayed() const { return dungeonPlayTime.GetTimePlayed(); }
    dungeon::DungeonPlayTime& DungeonPlayTime() { return dungeonPlayTime; }
    DungeonDamageTaken& GetDungeonDamageTakenData() { return dungeonDamageTaken; }
    DungeonObjectiveManager& GetDungeonObjectiveManager() { return dungeonObjectiveManager; }
    DungeonMonsterKilledManager& GetDungeonMonsterKilledManager() { return dungeonMonsterKilledManager; }
    int32_t GetDamageTaken() const { return dungeonDamageTaken.GetDamageTaken(); }
    int32_t GetNumOfHpPotionUsed() const { return dungeonItemUsed.GetNumOfHpPotionUsed(); }
    void UseHpPotion() { dungeonItemUsed.UseHpPotion(); }
    const std::string& GetDisplayName() const;
    bool IsUsedBoostItem(userdata::BoostItemType type) const;
    void SetUseBoostItem(userdata::BoostItemType type, bool used);
    int32_t GetNode() const { return adventureDungeonEnter; }
    bool IsDelayShowUIWinUntilRelease() const { return isDelayShowWinUIUntilRelease; }
    void SetDelayShowUIWinUntilRelease(bool delay) { isDelayShowWinUIUntilRelease = delay; }
    bool IsDelayReEnableInputWhenWill() const { return isDelayReEnableInputWhenWin; }
    void SetDelayReEnableInputWhenWill(bool delay) { isDelayReEnableInputWhenWin = delay; }
    void SetTestMode() { isTestMode = true; }
    bool IsTestMode() const { return isTestMode; }
    void SetDungeonEnd() { isDungeonEnd = true; }
    bool IsDungeonEnd() const { return isDungeonEnd; }
    void SetCurrentStage(int32_t stageOrder) { curStage = stageOrder; }
    int32_t GetCurrentStage() const { return curStage; }
    void SetCurrentWave(int32_t wave) { curWave = wave; }
    int32_t GetCurrentWave() const { return curWave; }
    bool IsEnableSlowMotionWhenWin() const { return enableSlowMotionWhenWin; }
    void DisableSlowMotionWhenWin() { enableSlowMotionWhenWin = false; }

    // The adventure win result; rolls the memory shard once.
    DungeonWinParameter GenerateWinParameter();
    // The tower win result: no experience, the floor's pass gift as souls.
    DungeonWinParameter GenerateBloodyWinParameter(const config::BloodyTowerFloorInfo& floorInfo,
                                                   std::vector<userdata::ItemInfo> rewardInfos);
    // The raid win result: no experience, souls or bonuses.
    RaidWinParameter GenerateRaidWinParameter(const config::RaidBossConfig::Room& room,
                                              std::vector<RaidWinRankInfo> rankInfos,
                                              std::vector<userdata::ItemInfo> rewards) const;
    // The tower stars earned now, 0 to 3.
    int32_t GetBloodyTowerWinStar();
    void GetBloodyTowerStarRule(std::unique_ptr<IDungeonGetStarRule>& star1, std::unique_ptr<IDungeonGetStarRule>& star2,
                                std::unique_ptr<IDungeonGetStarRule>& star3);
    // The tower's three rules with zero counts, for its start screen.
    static std::array<std::unique_ptr<IDungeonGetStarRule>, 3> GetStarPreviewInScene(config::ConfigManager& configManager);

    // The run grade, 1 to 3, from damage and time alone.
    int32_t GetStar() const;
    void CalculateExp(int32_t& baseExp, int32_t& bonusExp) const;
    void CalculateSoul(int32_t& baseSoul, int32_t& bonusSoul) const;
    int32_t CalculateDungeonDamageTakenToPoint() const;
    int32_t CalculateDungeonTimePlayToPoint() const;
    // The row of GetNode(); a missing row throws.
    const config::Dungeon& GetDungeon() const;
    const config::DungeonConfig& GetDungeonConfig() const;
    // The kills the dungeon's goals ask for, over all its stages.
    int32_t DungeonMaxMonster() const;
    // The memory-shard roll: none when the node drops none, the hero holds
    // it already, or the roll misses.
    std::optional<config::MemoryShardInfo> GetShardDrop();

    dungeon::DungeonPlayTime dungeonPlayTime;
    DungeonDamageTaken dungeonDamageTaken;
    DungeonItemUsed dungeonItemUsed;
    DungeonUsedSkill dungeonUsedSkill;
    DungeonObjectiveManager dungeonObjectiveManager;
    DungeonMonsterKilledManager dungeonMonsterKilledManager;
    float mainMaxHp = 0.0f;
    float bonusExpGained = 0.0f;
    float bonusSoulGained = 0.0f;
    int32_t resurrectionRemaining = 1;
    UpdateListener onUpdate;
    std::shared_ptr<RewardList> ListReward = std::make_shared<RewardList>();
    // In the order HpPotion, BonusExpGainTicket, BonusSoulGainTicket, AutoTicket.
    std::vector<std::pair<userdata::BoostItemType, bool>> dictUseBoostItem;
    bool isDelayShowWinUIUntilRelease = false;
    bool isDelayReEnableInputWhenWin = false;
    platform::engine::Vector3 deathPositionOfBoss;
    bool isDungeonEnd = false;
    platform::engine::Vector3 deathPositionOfLastMonster;
    bool isTestMode = false;
    int32_t curStage = 0;
    int32_t curWave = 0;
    bool enableSlowMotionWhenWin = true;
    const userdata::MainCharacterData& mainCharacterData;
    bool isDoubleExp = false;

private:
    // The shared steps of experience and souls over the dungeon's maximum
    // and the bonus in force, logged with the format's ten values.
    void CalculateReward(int32_t maximum, float bonusFraction, std::string_view logFormat, int32_t& base,
                         int32_t& bonus) const;

    int32_t adventureDungeonEnter;
    config::ConfigManager& configManager;
    platform::engine::Random& battleRandom;
};

}  // namespace dungeon
