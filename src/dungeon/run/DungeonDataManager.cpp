/*
 * Keeps the counts of one battle run and turns them into its result when the run is won. The
 * constructor binds the record to sources it does not own; during play the counts fill through
 * small setters and the time, damage, objective and kill members. The reward maths reads those
 * counts live, so a result shows the run as it stands at the moment of the call. Experience and
 * souls share one formula, fed by the kills, the objectives completed and the star grade. The
 * adventure win can also draw from the battle's random generator, which the tower and raid wins
 * leave alone.
 */
#include "dungeon/run/DungeonDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "platform/engine/Random.h"
#include "platform/json/Mapper.h"
#include "platform/settings/Settings.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

#ifdef GAME_DEVELOPER_TOOLS
namespace {

// The setting "memoryShard.dropRate" of a developer build: every offered
// shard's chance to drop, from 0 to 1; none when unset or not such a number.
std::optional<float> DeveloperShardDropRate() {
    const auto settings = core::Service::Get<platform::Settings>();
    const auto text = settings ? settings->Text("memoryShard.dropRate") : std::nullopt;
    if (!text) return std::nullopt;
    float chance = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), chance);
    // The whole text must be the number: "0.25" passes, while "0.25x" stops short of the end and
    // "25" is out of range. The range test is written as a negation so that a NaN, which fails
    // both comparisons, is refused too.
    if (error != std::errc{} || end != text->data() + text->size() || !(chance >= 0.0f && chance <= 1.0f)) {
        core::DLog::LogError("The setting 'memoryShard.dropRate' is no chance from 0 to 1: the table's rates hold");
        return std::nullopt;
    }
    return chance;
}

}  // namespace
#endif

namespace {

// Lets the constructor bind references straight from the pointers in Sources: a null throws inside
// the initializer list, before a record exists.
template <class T>
T& RequireRunSource(T* source, const char* name) {
    if (source == nullptr) throw core::NullReferenceError(fmt::format("{0} is null", name));
    return *source;
}

// Shared by the real tower rules and the start screen's preview, so both name the same limit.
constexpr float kTowerClearWithinSeconds = 150.0f;

// Damage over the hero's maximum health, 0 without one.
float LostFraction(int32_t damage, float maxHp) { return maxHp > 0.0f ? static_cast<float>(damage) / maxHp : 0.0f; }

}  // namespace

// Members initialize in the order the class declares them, so with several sources missing the
// blackboard is the one reported before the others.
DungeonDataManager::DungeonDataManager(const Sources& sources)
    : dungeonDamageTaken(RequireRunSource(sources.dungeonBlackBoard, "Dungeon blackboard")),
      dungeonObjectiveManager(RequireRunSource(sources.updateObjectiveListSignal, "Objective list signal"),
                              RequireRunSource(sources.updateObjectiveItemSignal, "Objective item signal")),
      dictUseBoostItem{{userdata::BoostItemType::HpPotion, false},
                       {userdata::BoostItemType::BonusExpGainTicket, false},
                       {userdata::BoostItemType::BonusSoulGainTicket, false},
                       {userdata::BoostItemType::AutoTicket, false}},
      mainCharacterData(RequireRunSource(sources.mainCharacterData, "Main character data")),
      adventureDungeonEnter(sources.adventureDungeonEnter),
      configManager(RequireRunSource(sources.configManager, "Config manager")),
      battleRandom(RequireRunSource(sources.battleRandom, "Battle random")) {}

// Adds to the bonus instead of setting it: with 0.5 already in force the fraction becomes 1.5. A
// second call would add another 1.0, though the flag stays the same.
void DungeonDataManager::SetDoubleExp() {
    isDoubleExp = true;
    bonusExpGained += 1.0f;
}

std::vector<userdata::ItemInfo> DungeonDataManager::GetRewards() const {
    std::vector<userdata::ItemInfo> copy;
    copy.reserve(ListReward->size());
    for (const auto& item : *ListReward) copy.push_back(platform::json::DeepClone(item));
    return copy;
}

void DungeonDataManager::Update(float deltaTime) {
    dungeonPlayTime.Update(deltaTime);
    onUpdate.Raise(deltaTime);
}

const std::string& DungeonDataManager::GetDisplayName() const { return mainCharacterData.GetDisplayName(); }

// A type with no entry counts as not used.
bool DungeonDataManager::IsUsedBoostItem(userdata::BoostItemType type) const {
    for (const auto& [item, used] : dictUseBoostItem) {
        if (item == type) return used;
    }
    return false;
}

void DungeonDataManager::SetUseBoostItem(userdata::BoostItemType type, bool used) {
    for (auto& [item, inUse] : dictUseBoostItem) {
        if (item == type) {
            inUse = used;
            return;
        }
    }
    // A type not listed yet goes to the end, which leaves the first four in their order and keeps
    // one entry per type.
    dictUseBoostItem.emplace_back(type, used);
}

const config::DungeonConfig& DungeonDataManager::GetDungeonConfig() const {
    return *configManager.GetConfig<config::DungeonConfig>();
}

// Throws instead of returning null, so the reward and grade methods use the row without a check of
// their own.
const config::Dungeon& DungeonDataManager::GetDungeon() const {
    const config::Dungeon* dungeon = GetDungeonConfig().GetDungeonInfo(GetNode());
    if (dungeon == nullptr) throw core::ArgumentError(fmt::format("No dungeon of id '{0}'", GetNode()));
    return *dungeon;
}

int32_t DungeonDataManager::DungeonMaxMonster() const {
    const auto& dungeons = GetDungeonConfig();
    int32_t maximum = 0;
    for (const int32_t stageId : GetDungeon().stageIds) {
        const auto& goals = dungeons.GetStageInfo(stageId).goals;
        if (!goals) continue;
        // The goal is built just to ask what it requires; its place in the stage's list serves as
        // its index. Stages requiring 10 and 5 kills, with one without goals between them, give
        // 15.
        for (size_t i = 0; i < goals->size(); ++i) maximum += StageGoal(static_cast<int32_t>(i), (*goals)[i]).GetRequire();
    }
    return maximum;
}

int32_t DungeonDataManager::CalculateDungeonDamageTakenToPoint() const {
    const int32_t damage = GetDamageTaken();
    const float halfMaxHp = mainMaxHp * 0.5f;
    if (static_cast<float>(damage) <= halfMaxHp) return 1000;
    return static_cast<int32_t>(1000.0f - static_cast<float>(damage) / halfMaxHp * 1000.0f);
}

int32_t DungeonDataManager::CalculateDungeonTimePlayToPoint() const {
    // Finishing early earns nothing above 1000, and each second over the average costs 10: with an
    // average of 120, a time of 135 gives 850. There is no lower bound, so more than 100 seconds
    // over turns the points negative.
    return 1000 - 10 * std::max(0, GetTimePlayed() - GetDungeon().averageTime);
}

int32_t DungeonDataManager::GetStar() const {
    // The fixed 1000 puts the best total at 3000. Both limits are strict: with full damage points,
    // 9 seconds over the average gives 2910 and 3 stars, but 10 seconds gives exactly 2900 and 2
    // stars.
    const int32_t points = CalculateDungeonDamageTakenToPoint() + CalculateDungeonTimePlayToPoint() + 1000;
    if (points > 2900) return 3;
    if (points > 2500) return 2;
    return 1;
}

// Base is the sum of a kill, an objective and a star term; bonus is a fraction of base, returned
// apart and not included in it. For a maximum of 1000, 10 of 20 kills, no objective and grade 1,
// that is 425 + 0 + 50 = 475, and a bonus fraction of 0.5 adds 237.
void DungeonDataManager::CalculateReward(int32_t maximum, float bonusFraction, std::string_view logFormat,
                                         int32_t& base, int32_t& bonus) const {
    const int32_t completed = dungeonObjectiveManager.GetNumOfObjectiveCompleted();
    const int32_t maxMonster = DungeonMaxMonster();
    // Kills beyond what the goals ask for earn nothing more.
    const int32_t killed = std::clamp(dungeonMonsterKilledManager.GetListMonsterKilledExcluteSpawner(), 0, maxMonster);
    const int32_t grade = GetStar();
    const auto max = static_cast<float>(maximum);
    // Each completed objective moves 0.2 of the maximum from the kill term to the objective term.
    // With all required kills made the sum therefore stays the same; with fewer, objectives make
    // up for missing kills.
    const auto share = static_cast<float>(0.8499999977648258 - 0.2 * static_cast<double>(completed));
    // A dungeon whose goals ask for no kill gives nothing (and divides by
    // nothing).
    const float monsterTerm =
        maxMonster == 0 ? 0.0f : max * share / static_cast<float>(maxMonster) * static_cast<float>(killed);
    const float objectiveTerm = max * 0.2f * static_cast<float>(completed);
    const float starTerm = max * 0.05f * static_cast<float>(grade);
    // The sum is cut to a whole number before it is clamped, so the maximum must not be negative.
    base = maxMonster == 0 ? 0 : std::clamp(static_cast<int32_t>(monsterTerm + (objectiveTerm + starTerm)), 0, maximum);
    bonus = static_cast<int32_t>(static_cast<float>(base) * bonusFraction);
    // The format is known only at run time, so nothing checks it at compile time: its placeholders
    // must follow the order of these ten values.
    core::DLog::Log(fmt::format(fmt::runtime(logFormat), maximum, completed, maxMonster, killed, grade, objectiveTerm,
                                monsterTerm, starTerm, base, bonus),
                    "green");
}

void DungeonDataManager::CalculateExp(int32_t& baseExp, int32_t& bonusExp) const {
    CalculateReward(GetDungeon().maxExp, bonusExpGained,
                    "MaxExp: {0}|NumofObjectiveCompleted: {1}|dungeonMaxMonster: {2}|monsterKilled: {3}|star: {4}|"
                    "expFromObjective: {5}|expFromMonster: {6}|expFromStar: {7}|baseExp: {8}|bonusExp: {9}",
                    baseExp, bonusExp);
}

void DungeonDataManager::CalculateSoul(int32_t& baseSoul, int32_t& bonusSoul) const {
    CalculateReward(GetDungeon().maxSoul, bonusSoulGained,
                    "MaxSoul: {0}|NumofObjectiveCompleted: {1}|dungeonMaxMonster: {2}|monsterKilled: {3}|star: {4}|"
                    "soulFromObjective: {5}|soulFromMonster: {6}|soulFromStar: {7}|baseSoul: {8}|bonusSoul: {9}",
                    baseSoul, bonusSoul);
}

// The roll comes after the checks for an offered and uncollected shard, so a run without one
// leaves the battle's generator untouched. Moving the roll up would shift later draws.
std::optional<config::MemoryShardInfo> DungeonDataManager::GetShardDrop() {
    const auto shards = configManager.GetConfig<config::MemoryShardConfig>();
    if (shards == nullptr) {
        // A table that failed to read costs the run its shard, never the win.
        core::DLog::LogError("No memory-shard table is loaded: the win drops no shard");
        return std::nullopt;
    }
    const config::MemoryShardInfo* shard = shards->GetShardDropByDungeon(GetNode(), GetDungeonConfig());
    if (shard == nullptr) return std::nullopt;
    const auto* inventory = mainCharacterData.GetInventoryData();
    // Without inventory data the shard counts as not yet collected.
    if (inventory != nullptr && inventory->HasCollectedShard(shard->mirror, shard->shard)) return std::nullopt;
    const int32_t roll = battleRandom.Range(0, 100);
#ifdef GAME_DEVELOPER_TOOLS
    // A developer's chance from 0 to 1 in place of the row's rate; the roll
    // is drawn all the same, so the generator goes on as in any other run.
    if (const std::optional<float> chance = DeveloperShardDropRate())
        return static_cast<float>(roll) < *chance * 100.0f ? std::optional<config::MemoryShardInfo>(*shard) : std::nullopt;
#endif
    // The second test is needed because a roll of 0 would otherwise pass a rate of 0.
    if (roll <= shard->rate && shard->rate > 0) return *shard;
    return std::nullopt;
}

// Each call may roll for the shard again, so call it once per win.
DungeonWinParameter DungeonDataManager::GenerateWinParameter() {
    const std::string name = GetDisplayName();
    const int32_t expBefore = mainCharacterData.GetExp();
    int32_t damage = GetDamageTaken();
    const int32_t dungeonId = GetNode();
    int32_t time = GetTimePlayed();
    const auto& dungeons = GetDungeonConfig();
    const auto average = static_cast<float>(GetDungeon().averageTime);
    int32_t expCollected = 0;
    int32_t expBonus = 0;
    int32_t soulCollected = 0;
    int32_t soulBonus = 0;
    CalculateExp(expCollected, expBonus);
    CalculateSoul(soulCollected, soulBonus);
    const auto threshold = static_cast<float>(dungeons.GetDungeonConfigConstant().ruleStarHpThreshold);
    // The tutorial reports no damage and no time, which also feeds the star rules below.
    // Experience and souls are already worked out from the real values by now, so this does not
    // change them.
    const config::Dungeon* tutorial = dungeons.GetTutorialDungeon();
    if (tutorial != nullptr && tutorial->id == dungeonId) {
        damage = 0;
        time = 0;
    }
    auto shard = GetShardDrop();
    // Passes the run's own reward list by its shared pointer, not a clone as GetRewards makes.
    DungeonWinParameter parameter(name, expBefore, dungeonId, expCollected, expBonus, soulCollected, soulBonus, damage,
                                  time, std::make_unique<CompleteAllObjectiveStarRule>(),
                                  std::make_unique<ClearWithinTimeStarRule>(average, static_cast<float>(time)),
                                  std::make_unique<DamageTakenStarRule>(threshold, LostFraction(damage, mainMaxHp)),
                                  ListReward, std::move(shard));
    parameter.isDoubleExpBuff = isDoubleExp;
    return parameter;
}

// Takes time, potions and damage as they are now and replaces whatever the three pointers held;
// rules made earlier are not refreshed.
void DungeonDataManager::GetBloodyTowerStarRule(std::unique_ptr<IDungeonGetStarRule>& star1,
                                                std::unique_ptr<IDungeonGetStarRule>& star2,
                                                std::unique_ptr<IDungeonGetStarRule>& star3) {
    const auto threshold =
        static_cast<float>(configManager.GetConfig<config::BloodyTowerConfig>()->GetConfigConstant().ruleStarHpThreshold);
    star1 = std::make_unique<ClearWithinTimeStarRule>(kTowerClearWithinSeconds, static_cast<float>(GetTimePlayed()));
    star2 = std::make_unique<NoHpPotionUsedStarRule>(GetNumOfHpPotionUsed(), 0);
    star3 = std::make_unique<DamageTakenStarRule>(threshold, LostFraction(GetDamageTaken(), mainMaxHp));
}

int32_t DungeonDataManager::GetBloodyTowerWinStar() {
    std::vector<std::unique_ptr<IDungeonGetStarRule>> rules(3);
    GetBloodyTowerStarRule(rules[0], rules[1], rules[2]);
    return CountStars(rules);
}

// Static, so it works before a run exists; the parameter is the only config manager it can reach.
// Keep the rules in the order GetBloodyTowerStarRule uses, or the preview and the result will
// disagree.
std::array<std::unique_ptr<IDungeonGetStarRule>, 3> DungeonDataManager::GetStarPreviewInScene(
    config::ConfigManager& configManager) {
    const auto threshold =
        static_cast<float>(configManager.GetConfig<config::BloodyTowerConfig>()->GetConfigConstant().ruleStarHpThreshold);
    return {std::make_unique<ClearWithinTimeStarRule>(kTowerClearWithinSeconds, 0.0f),
            std::make_unique<NoHpPotionUsedStarRule>(0, 0), std::make_unique<DamageTakenStarRule>(threshold, 0.0f)};
}

// The id is the floor's, not GetNode(), and the rewards are those passed in, so items gathered
// through AddReward do not appear.
DungeonWinParameter DungeonDataManager::GenerateBloodyWinParameter(const config::BloodyTowerFloorInfo& floorInfo,
                                                                   std::vector<userdata::ItemInfo> rewardInfos) {
    std::unique_ptr<IDungeonGetStarRule> star1;
    std::unique_ptr<IDungeonGetStarRule> star2;
    std::unique_ptr<IDungeonGetStarRule> star3;
    GetBloodyTowerStarRule(star1, star2, star3);
    return DungeonWinParameter(GetDisplayName(), mainCharacterData.GetExp(), floorInfo.id, 0, 0, floorInfo.giftPassFloor,
                               0, GetDamageTaken(), GetTimePlayed(), std::move(star1), std::move(star2),
                               std::move(star3), std::make_shared<RewardList>(std::move(rewardInfos)), std::nullopt);
}

// The room stands in place of a dungeon id, and the rank infos in place of star rules. The rewards
// come from the caller here too.
RaidWinParameter DungeonDataManager::GenerateRaidWinParameter(const config::RaidBossConfig::Room& room,
                                                              std::vector<RaidWinRankInfo> rankInfos,
                                                              std::vector<userdata::ItemInfo> rewards) const {
    return RaidWinParameter(GetDisplayName(), mainCharacterData.GetExp(), room, 0, 0, 0, 0, GetDamageTaken(),
                            GetTimePlayed(), std::move(rankInfos), std::move(rewards));
}

}  // namespace dungeon
