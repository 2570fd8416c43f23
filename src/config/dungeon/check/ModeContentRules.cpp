/*
 * Checks the content of the battle-mode tables and appends a line of text to a shared findings
 * list for each fault, so one pass can report many faults at once. The Check functions each
 * receive a table as IConfig, cast it to its concrete class and walk its rows; some also ask the
 * ConfigManager for related tables. Small templates hold the rules several modes share: enum names
 * that must parse, stage ids that must exist and monster sheets that need a NORMAL fall-back. No
 * table is changed, and the functions can run in any order because they share nothing but the
 * list.
 */
#include "config/dungeon/check/ModeContentRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "helpers/EnumNames.h"

namespace config {
namespace {

// A member name that must parse exactly (the rows' fall-backs would hide a
// misspelling).
template <class E>
void ExpectName(Findings& findings, const std::string& where, const char* column, const std::string& text) {
    // A bad name adds a finding and nothing else, so the caller goes on to its other checks of the
    // same row.
    if (!helpers::EnumValueOf<E>(text)) {
        findings.push_back(fmt::format("{0}: {1} '{2}' names no {3}", where, column, text, helpers::EnumTypeName<E>()));
    }
}

// The caller passes the lookup as hasStage because each mode keeps its own stage table. An empty
// list passes, and a missing id listed twice is reported twice.
template <class Find>
void ExpectStages(Findings& findings, const std::string& where, const std::vector<int32_t>& stageIds, Find hasStage) {
    for (int32_t id : stageIds) {
        if (!hasStage(id)) findings.push_back(fmt::format("{0}: stage {1} does not exist", where, id));
    }
}

// A template, since the tables it serves are only required to offer MonsterStats(). Every sheet
// present has its row keys checked, but only the absence of NORMAL is a finding: any other
// difficulty may go without a sheet.
template <class Table>
void CheckMonsterSheets(Table& table, Findings& findings) {
    bool normal = false;
    for (const auto& [difficulty, rows] : table.MonsterStats().All()) {
        normal = normal || difficulty == ScenarioDifficulty::NORMAL;
        ExpectRowKeys(findings, fmt::format("monsters_{0}", helpers::EnumToString(difficulty)), rows);
    }
    if (!normal) findings.push_back("there is no monsters_NORMAL sheet for the lower difficulties to fall back to");
}

}  // namespace

// The cast is unchecked, so the caller must pass the star chest table itself. Ids must be unique
// across the whole table, not merely within one map or difficulty.
void CheckStarChests(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& chests = static_cast<const ScenarioStarChestConfig&>(table);
    auto dungeons = configs.GetConfig<DungeonConfig>();
    std::set<int32_t> ids;
    for (const auto& [key, chest] : chests.chests) {
        const std::string where = fmt::format("chests row '{0}'", key);
        ExpectName<ScenarioDifficulty>(findings, where, "difficulty", chest.difficulty);
        ExpectName<userdata::ItemType>(findings, where, "rewardType", chest.rewardType);
        // insert reports false in second when the id is already in the set, so the first row with
        // an id passes and each later one is named.
        if (!ids.insert(chest.id).second) findings.push_back(fmt::format("{0}: the chest id {1} is given twice", where, chest.id));
        // Without a dungeon table this test is skipped rather than failed. The query uses the
        // parsed difficulty, while the message prints the text as the row has it.
        if (dungeons && dungeons->GetListDungeons(chest.mapId, chest.GetDifficulty()).empty()) {
            findings.push_back(fmt::format("{0}: map {1} has no dungeons at {2}", where, chest.mapId, chest.difficulty));
        }
    }
}

void CheckDailyChallenge(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& daily = static_cast<const DailyChallengeConfig&>(table);
    // Rows are keyed by the decimal text of their id, so id 12 is looked up as "12".
    auto hasStage = [&](int32_t id) { return daily.stages.Contains(std::to_string(id)); };
    Expect(findings, "constants", [&] {
        const auto& constants = daily.GetConfigConstants();
        ExpectName<ScenarioDifficulty>(findings, "constants", "highestDifficulty", constants.highestDifficulty);
        ExpectStages(findings, "constants (defaultStageId)", {constants.defaultStageId}, hasStage);
    });
    for (const auto& [key, dungeon] : daily.dungeons) {
        const std::string where = fmt::format("dungeons row '{0}'", key);
        ExpectName<ScenarioDifficulty>(findings, where, "difficulty", dungeon.difficulty);
        ExpectStages(findings, where, dungeon.stageIds, hasStage);
    }
    for (const auto& [key, sample] : daily.samples) {
        ExpectStages(findings, fmt::format("samples row '{0}'", key), {sample.stageId}, hasStage);
    }
    for (const auto& [key, round] : daily.rounds) {
        const std::string where = fmt::format("rounds row '{0}'", key);
        // References are checked for disabled rounds too, so a round switched on later does not
        // bring in ids that were never looked at.
        for (int32_t sample : round.samples) {
            if (!daily.samples.Contains(std::to_string(sample))) {
                findings.push_back(fmt::format("{0}: sample {1} does not exist", where, sample));
            }
        }
        for (int32_t buff : round.buffIds) {
            if (!daily.buffs.Contains(std::to_string(buff))) {
                findings.push_back(fmt::format("{0}: buff {1} does not exist", where, buff));
            }
        }
    }
    for (const auto& [key, buff] : daily.buffs) ExpectName<BuffType>(findings, fmt::format("buffs row '{0}'", key), "type", buff.type);
    // GetRounds keeps enabled rounds that list at least one sample, and it does not ask whether
    // those samples exist. A table whose only round names a missing sample therefore gets the
    // sample finding above but not this one.
    if (daily.GetRounds().empty()) findings.push_back("no round can be played");
}

void CheckDailyChallengeMonsters(const IConfig& table, ConfigManager&, Findings& findings) {
    CheckMonsterSheets(static_cast<const DailyChallengeMonsterConfig&>(table), findings);
}

// Works in two passes: first each reward row on its own, then the pools against the rounds and
// dungeons of the daily challenge table.
void CheckDailyChallengeRewards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& rewards = static_cast<const DailyChallengeRewardConfig&>(table);
    const auto equipment = configs.GetConfig<JsonRandomEquipmentConfig>();
    const auto runes = configs.GetConfig<RandomRuneConfig>();
    const auto pets = configs.GetConfig<RandomPetConfig>();
    for (const auto& [key, reward] : rewards.rewards) {
        const std::string where = fmt::format("rewards row '{0}'", key);
        ExpectName<ScenarioDifficulty>(findings, where, "difficulty", reward.difficulty);
        ExpectName<userdata::ItemType>(findings, where, "type", reward.type);
        // A random reward is rolled from a row of its own table.
        const userdata::ItemType type = reward.ItemType();
        // The type decides which table the value is looked up in. A table that could not be
        // obtained leaves this false, so a random reward is reported then as well. The rune lookup
        // takes the id as text, the other two take the number.
        const bool rolled = (type == userdata::ItemType::RandomEquipment && equipment &&
                             equipment->FindRandomEquipment(reward.value)) ||
                            (type == userdata::ItemType::RandomRune && runes &&
                             runes->FindRandomRune(std::to_string(reward.value))) ||
                            (type == userdata::ItemType::RandomPet && pets && pets->GetRandomPet(reward.value));
        // Kept apart from the lookup result so that a plain item, for which the lookup is false
        // too, is not reported as lacking a row.
        const bool random = type == userdata::ItemType::RandomEquipment || type == userdata::ItemType::RandomRune ||
                            type == userdata::ItemType::RandomPet;
        if (random && !rolled)
            findings.push_back(fmt::format("{0}: {1} {2} has no row to roll from", where, reward.type, reward.value));
        // Plain rewards must have a positive true quantity; zero and negative amounts are both
        // findings. A row without a reward item is passed over here, and random rewards are judged
        // by their row alone.
        if (!random && reward.rewardItem && reward.rewardItem->GetTrueQuantity() <= 0)
            findings.push_back(fmt::format("{0}: pays nothing (value {1}, quantity {2})", where, reward.value,
                                           reward.quantity));
    }
    // The second pass needs the dungeons and rounds of this table, so it ends here without a
    // finding when the table is absent.
    auto daily = configs.GetConfig<DailyChallengeConfig>();
    if (!daily) return;
    // Every round a run can reach pays from a pool of its difficulty.
    for (const auto& [key, dungeon] : daily->dungeons) {
        // Every dungeon is crossed with every playable round: 3 dungeons and 10 rounds make 30
        // lookups. Two rounds of the same order repeat the same finding.
        for (const auto* round : daily->GetRounds()) {
            const DailyChallengeRewardConfig::Pool* pool = nullptr;
            if (!rewards.FindRewardPoolByRoundOrder(dungeon.GetDifficulty(), round->order, pool)) {
                findings.push_back(fmt::format("no reward pool for round order {0} at {1}", round->order, dungeon.difficulty));
            }
        }
    }
}

// Covers the constants, the season sheets, the duel runes, the power scaling per tier and the
// order of the reward lists.
void CheckArena(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& arena = static_cast<const ArenaConfig&>(table);
    Expect(findings, "constant", [&] {
        ExpectName<userdata::ArenaTier>(findings, "constant", "tierEnableRune", arena.GetArenaConstantConfig().tierEnableRune);
    });
    Expect(findings, "the rewards", [&] { arena.CheckError(); });
    // Both the value sheet and the id sheet of season 0 are needed; one of them missing is enough
    // for the finding.
    if (!arena.SeasonValues().contains(0) || !arena.SeasonIds().contains(0)) {
        findings.push_back("the season-0 sheets are missing, so a season without its own sheets has no rewards");
    }
    if (arena.runes.Count() < 3) findings.push_back(fmt::format("{0} runes, a duel offers 3", arena.runes.Count()));
    for (const auto& [key, rune] : arena.runes) {
        ExpectName<arena::RuneType>(findings, fmt::format("runes row '{0}'", key), "runeType", rune.runeType);
    }
    // Collects the tier names as written, not as parsed. A GOLD row misspelled "GLOD" thus gives
    // two findings: the bad name here and the missing GOLD row in the loop further down.
    std::set<std::string> scaledTiers;
    for (const auto& [key, row] : arena.scalePowerByTier) {
        ExpectName<userdata::ArenaTier>(findings, fmt::format("scalePowerByTier row '{0}'", key), "tier", row.tier);
        scaledTiers.insert(row.tier);
        for (const double multiplier : {row.hpMultiplier, row.attackMultiplier, row.defMultiplier, row.opponentHpMultiplier,
                                        row.opponentAttackMultiplier, row.opponentDefMultiplier}) {
            // Written as a negated comparison so that NaN fails along with zero and negative
            // values; NaN <= 0.0 would be false and let it through.
            if (!(multiplier > 0.0)) {
                findings.push_back(fmt::format("scalePowerByTier row '{0}' has a multiplier of {1}", key, multiplier));
                // One finding per row is enough: with multipliers 1, 0 and -2 only the 0 is
                // reported.
                break;
            }
        }
    }
    // The tiers are listed by hand, here and again in the rank-0 loop below, so a tier added to
    // the enum must be added in both places to be covered.
    for (const auto tier : {userdata::ArenaTier::BRONZE, userdata::ArenaTier::SILVER, userdata::ArenaTier::GOLD,
                            userdata::ArenaTier::PLATINUM, userdata::ArenaTier::DIAMOND, userdata::ArenaTier::CHAMPION}) {
        const std::string name = helpers::EnumToString(tier);
        if (!scaledTiers.contains(name))
            findings.push_back(fmt::format("scalePowerByTier has no row for {0}: its duels would scale by 20", name));
    }
    for (const auto& [key, row] : arena.PromotionArenaRankReward) {
        ExpectName<userdata::ArenaTier>(findings, fmt::format("PromotionArenaRankReward row '{0}'", key), "tier", row.tier);
    }
    for (const auto& [season, rows] : arena.SeasonValues()) {
        for (const auto& row : rows) {
            ExpectName<userdata::ArenaTier>(findings, fmt::format("seasonalRewardsValue_{0} row {1} {2}", season, row.tier, row.rank),
                                            "tier", row.tier);
        }
    }
    // A reward list names a rank-0 row by the row before it, so no tier's
    // list may start with one.
    for (const userdata::ArenaTier tier : {userdata::ArenaTier::BRONZE, userdata::ArenaTier::SILVER, userdata::ArenaTier::GOLD,
                                           userdata::ArenaTier::PLATINUM, userdata::ArenaTier::DIAMOND, userdata::ArenaTier::CHAMPION}) {
        const std::string tierName = helpers::EnumToString(tier);
        for (const auto& [season, rows] : arena.SeasonValues()) {
            const auto league = arena.GetArenaLeagueRewards(tier, season);
            // Only the front row matters. Ranks 1, 0 pass because the second row can borrow from
            // the first, while 0, 1 are reported. The empty test comes first because front() on an
            // empty list is undefined.
            if (!league.empty() && league.front()->rank == 0)
                findings.push_back(fmt::format("seasonalRewardsValue_{0}: the first {1} row has rank 0", season, tierName));
        }
        // Promotion rewards are asked for by tier alone, so they are checked once per tier,
        // outside the season loop.
        const auto promotions = arena.GetArenaPromotionRewards(tier);
        if (!promotions.empty() && promotions.front()->rank == 0)
            findings.push_back(fmt::format("PromotionArenaRankReward: the first {0} row has rank 0", tierName));
    }
}

void CheckTower(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& tower = static_cast<const BloodyTowerConfig&>(table);
    if (tower.monsterFloor1.Empty()) findings.push_back("monsterFloor1 is empty");
    auto hasStage = [&](int32_t id) { return tower.stages.Contains(std::to_string(id)); };
    for (const auto& [key, floor] : tower.floors) {
        const std::string where = fmt::format("floors row '{0}'", key);
        // Lookups go by key, so key and id must agree as text: the key "07" with id 7 is a
        // finding.
        if (key != std::to_string(floor.id)) findings.push_back(fmt::format("{0}: its row says id {1}", where, floor.id));
        ExpectName<ScenarioDifficulty>(findings, where, "difficulty", floor.difficulty);
        ExpectName<userdata::ItemType>(findings, where, "rewardType", floor.rewardType);
        ExpectStages(findings, where, {floor.stageId}, hasStage);
    }
    Expect(findings, "constants", [&] {
        // Gathers the floor numbers, which are separate from the row ids; rows that share a number
        // count once.
        std::set<int32_t> numbers;
        for (const auto& [key, floor] : tower.floors) numbers.insert(floor.floor);
        // Floors must run without a gap from 1 to the highest playable one. With a highest of 5
        // and rows for 1, 2, 3 and 5, floor 4 is reported; rows above 5 are not looked at.
        for (int32_t floor = 1; floor <= tower.GetConfigConstant().highestFloorPlayable; ++floor) {
            if (!numbers.contains(floor)) findings.push_back(fmt::format("floor {0} is playable but has no row", floor));
        }
    });
}

void CheckRaid(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& raid = static_cast<const RaidBossConfig&>(table);
    auto hasStage = [&](int32_t id) { return raid.stages.Contains(std::to_string(id)); };
    // The returned sheet is dropped here and in the next line; making the call inside Expect is
    // the whole check.
    Expect(findings, "monsters_NORMAL", [&] { raid.GetDictMonsterStats(ScenarioDifficulty::NORMAL); });
    Expect(findings, "rewards_NORMAL", [&] { raid.RewardSheets().SheetFor(ScenarioDifficulty::NORMAL); });
    if (!raid.SeasonValues().contains(0) || !raid.SeasonIds().contains(0)) {
        findings.push_back("the season-0 sheets are missing, so a season without its own sheets has no rewards");
    }
    for (const auto& [key, room] : raid.rooms) {
        const std::string where = fmt::format("rooms row '{0}'", key);
        ExpectName<ScenarioDifficulty>(findings, where, "difficulty", room.difficulty);
        ExpectStages(findings, where, room.stageIds, hasStage);
        // A room points to its lab through mapId, so the id must resolve among the raid's labs.
        if (!raid.GetLabById(room.mapId)) findings.push_back(fmt::format("{0}: lab {1} does not exist", where, room.mapId));
    }
    Expect(findings, "constants", [&] {
        const auto& constants = raid.GetConfigConstants();
        ExpectName<ScenarioDifficulty>(findings, "constants", "highestDifficulty", constants.highestDifficulty);
        for (const auto& member : helpers::EnumMembers<ScenarioDifficulty>()) {
            // Difficulties above the highest one in use need no room or rewards. Stopping here,
            // rather than skipping, relies on the enum members being listed in ascending value.
            if (member.value > constants.GetHighestDifficulty()) break;
            if (!raid.GetRoomByLabAndDifficulty(constants.currentLabId, member.value)) {
                findings.push_back(fmt::format("the current lab {0} has no {1} room", constants.currentLabId, member.name));
            }
            // Rewards scale by the reached milestone: one must be reached from the start.
            if (raid.GetGlobalRewardsByKill(member.value, 0).empty()) {
                findings.push_back(fmt::format("{0} has no global reward row of kill threshold 0", member.name));
            }
            // Runs inside the difficulty loop, so every season sheet needs a last row for each
            // difficulty up to the highest.
            for (const auto& [season, byDifficulty] : raid.SeasonValues()) {
                const auto rows = byDifficulty.find(member.value);
                // The end test must stay in front: a season without rows for this difficulty would
                // otherwise dereference the end iterator. Such a season counts as having no last
                // row.
                const bool hasLast = rows != byDifficulty.end() &&
                                     std::any_of(rows->second.begin(), rows->second.end(), [](const auto& row) { return row.IsLastRank(); });
                if (!hasLast)
                    findings.push_back(fmt::format("seasonalRewardsValue_{0} has no last {1} row (lowest rank -1)", season, member.name));
            }
        }
    });
    for (const auto& [season, byDifficulty] : raid.SeasonValues()) {
        for (const auto& [difficulty, rows] : byDifficulty) {
            for (const auto& row : rows) {
                // Season and difficulty are structured bindings, which not every compiler lets a
                // lambda capture through a plain [&], hence the named captures.
                Expect(findings, fmt::format("seasonalRewardsValue_{0}", season), [&, &season = season, &difficulty = difficulty] {
                    bool paired = false;
                    // A value row and an id row belong together when season, difficulty and lowest
                    // rank all match. A value row of lowest rank 10 is paired if the ids hold 1, 5
                    // and 10, and reported if they stop at 5. Id rows without a value row are not
                    // reported.
                    for (const auto* ids : raid.GetSeasonalRewardIds(difficulty, season)) paired = paired || ids->lowestRank == row.lowestRank;
                    if (!paired) {
                        findings.push_back(fmt::format("seasonalRewardsValue_{0}: the {1} row of lowest rank {2} has no id row",
                                                       season, row.difficulty, row.lowestRank));
                    }
                });
            }
        }
    }
}

// The key "0" must exist in both the dungeon and the stage table, whatever else they hold. Each
// stage id is then resolved in this table's own stages.
void CheckLevelDesignDungeons(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& test = static_cast<const TestLevelDesignDungeonConfig&>(table);
    if (!test.dungeons.Contains("0")) findings.push_back("the fall-back dungeon \"0\" is missing");
    if (!test.stages.Contains("0")) findings.push_back("the fall-back stage \"0\" is missing");
    for (const auto& [key, dungeon] : test.dungeons) {
        ExpectStages(findings, fmt::format("dungeons row '{0}'", key), dungeon.stageIds,
                     [&](int32_t id) { return test.stages.Contains(std::to_string(id)); });
    }
}

// Applies the same sheet rules as the daily challenge monsters, to the test table.
void CheckLevelDesignMonsters(const IConfig& table, ConfigManager&, Findings& findings) {
    CheckMonsterSheets(static_cast<const TestLevelDesignMonsterConfig&>(table), findings);
}

}  // namespace config
