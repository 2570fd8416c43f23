/*
 * Holds the content rules run on single tables after loading: constants, asset bundles, version,
 * heroes, monsters, dungeons and equipment generation. Each rule gets the table as its base type,
 * casts it to the class it was registered for, and appends one text per fault instead of stopping
 * at the first. Many calls drop their result on purpose: a lookup or conversion that throws on bad
 * data is run inside Expect or ExpectRows, which turn the error into a finding. Rules change
 * nothing in the table. The dungeon rule also fetches the monster table through the config
 * manager.
 */
#include "config/check/ContentRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "config/constants/AssetsVersionConfig.h"
#include "config/version/ConfigVersion.h"
#include "config/version/VersionConstant.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigDataError.h"
#include "userdata/SkillEquippedData.h"
#include "helpers/utils/TextUtils.h"

namespace config {
namespace {

// The whole text must be a number that fits an int: "12" passes, while "", "12s", " 5", "+5" and
// "99999999999" do not. A leading minus is accepted.
bool IsWholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Rates re-parsed from a copy of each row, so the table's own rows stay as
// loaded.
template <class Row>
void CheckTotals(const char* dictionary, const OrderedMap<Row>& rows, Findings& findings) {
    ExpectRows(findings, dictionary, rows, [&](const std::string& where, const Row& row) {
        // Parsing writes into the row and the table is const, hence the copy.
        Row copy = row;
        copy.ParseRates();
        // Called only for the error it raises on a rarity it cannot convert. That error ends this
        // row's check, so its totals are not looked at.
        copy.RarityValue();
        for (const auto& [message, total] : copy.FailedTotals()) {
            findings.push_back(fmt::format("{0}: {1} (the sum is {2} in single precision)", where, message, total));
        }
    });
}

// The skill screens show seven active cells and slot 4 takes only an
// ultimate; the pad's moves are looked up by the ids the move lists give.
void CheckLoadoutRows(const HeroConfig& heroes, int group, int sub, const std::string& where, Findings& findings) {
    constexpr std::size_t kActiveRows = 7;
    // The same list serves both tests. A hero with 6 active rows and an ultimate gets one finding;
    // a hero with no rows gets two, since none_of is true for an empty list.
    const auto actives = heroes.GetAllCharacterActiveSkillStats(group, sub);
    if (actives.size() < kActiveRows) {
        findings.push_back(fmt::format("{0}: {1} active skill rows, {2} or more belong", where, actives.size(),
                                       kActiveRows));
    }
    if (std::none_of(actives.begin(), actives.end(),
                     [](const CharacterActiveSkillStat* row) { return userdata::IsUltimateSkill(row->skillId); })) {
        findings.push_back(where + ": no ultimate among its active skills");
    }
    // Combos, jump attacks and both dash moves go into one list, so a single loop can ask for the
    // signature row of each.
    std::vector<std::string> moves = heroes.ListCombos(group, sub);
    const auto jumps = heroes.ListJumpAttacks(group, sub);
    moves.insert(moves.end(), jumps.begin(), jumps.end());
    // Both members share one signature, so they can be called through a pointer. Each has its own
    // try, so a hero without a dash still has its dash attack looked up.
    for (auto move : {&HeroConfig::Dash, &HeroConfig::DashAtk}) {
        try {
            moves.push_back((heroes.*move)(group, sub));
        } catch (const ConfigDataError&) {
            // A missing move is reported with the hero's other moves.
        }
    }
    for (const std::string& move : moves) {
        if (heroes.GetCharacterSignatureSkillStat(move) == nullptr)
            findings.push_back(fmt::format("{0}: the move '{1}' has no signature row", where, move));
    }
}

}  // namespace

void CheckConstants(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& constants = static_cast<const GameConfigConstant&>(table);
    // Everything below reads through this pointer, so a table without the object ends here with
    // one finding.
    if (!constants.config) {
        findings.push_back("the table has no \"config\" object");
        return;
    }
    if (constants.config->bonusExpFromWatchVodRate.empty()) findings.push_back("bonusExpFromWatchVodRate is empty");
    if (constants.config->bonusSoulFromWatchVodRate.empty()) findings.push_back("bonusSoulFromWatchVodRate is empty");
}

void CheckAssetBundles(const IConfig& table, ConfigManager&, Findings& findings) {
    // The three tests are independent, and one bundle can fail them all. The row repeats its own
    // key as the bundle name and the two must agree. A size of 0 is accepted.
    for (const auto& [key, bundle] : static_cast<const AssetsVersionConfig&>(table).assets) {
        if (!IsPlainBundleName(key)) findings.push_back(fmt::format("bundle '{0}': the name is not plain", key));
        if (bundle.bundleName != key) {
            findings.push_back(fmt::format("bundle '{0}': its row names the bundle '{1}'", key, bundle.bundleName));
        }
        if (bundle.size < 0) findings.push_back(fmt::format("bundle '{0}': the size {1} is negative", key, bundle.size));
    }
}

void CheckVersionConstant(const IConfig& table, ConfigManager&, Findings& findings) {
    const std::string& version = static_cast<const VersionConstant&>(table).config.version;
    // The version text is parsed inside the guard, so text the constructor rejects becomes a
    // finding too. A length of exactly 4 passes.
    Expect(findings, "config.version", [&] {
        if (ConfigVersion(version).Length() < 4)
            findings.push_back(fmt::format("config.version: '{0}' has fewer than 4 parts", version));
    });
}

void CheckHeroes(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& heroes = static_cast<const HeroConfig&>(table);
    for (auto&& [key, basic] : heroes.basic) {
        const int group = basic.groupId;
        const int sub = basic.id;
        const std::string where = fmt::format("hero '{0}'", key);
        // The key is rebuilt from the row's own group and sub-id, and lookups below use those two
        // numbers rather than the key. A mismatch is reported and the checks go on with the row's
        // numbers.
        if (key != helpers::Utils::GetGroupSubSkillId(group, sub)) {
            findings.push_back(fmt::format("{0}: its row says group {1} sub-id {2}", where, group, sub));
        }
        Expect(findings, where, [&] { heroes.Dash(group, sub); });
        if (heroes.ListCombos(group, sub).empty()) findings.push_back(where + ": no combo moves");
        // Each finder is called only to see whether it throws. They are guarded one by one, so a
        // hero lacking two of these passives gets a finding for each.
        for (auto find : {&HeroConfig::SkillIdOfAttackIncreasePassiveSkill, &HeroConfig::SkillIdOfCritRatePassiveSkill,
                          &HeroConfig::SkillIdOfCritDamagePassiveSkill, &HeroConfig::SkillIdOfMaxHpPassiveSkill,
                          &HeroConfig::SkillIdOfDefPassiveSkill, &HeroConfig::SkillIdOfMagicResistPassiveSkill}) {
            Expect(findings, where, [&] { (heroes.*find)(group, sub); });
        }
        // Rows with another sub-id stop here; the checks above apply to every row.
        if (sub != 1) continue;
        // A hero that can be created also needs its whole curve, its cap, every move and a full loadout.
        Expect(findings, where, [&] { heroes.DashAtk(group, sub); });
        Expect(findings, where, [&] { heroes.Jump(group, sub); });
        CheckLoadoutRows(heroes, group, sub, where, findings);
        // Filled by the lookup but not read; only whether a row was found matters.
        StatsCap cap;
        if (!heroes.FindStatsCap(group, sub, cap)) findings.push_back(where + ": no statsCaps row");
        const auto* curve = heroes.GetListUserExp(group, sub);
        if (!curve || curve->empty()) continue;
        // Levels must run 1, 2, 3 without a gap, and each row's needed experience must equal the
        // running sum. The first row adds nothing. With expToNextLevel 50, 100, 150 on levels 1 to
        // 3, the sums are 0, 100 and 250, and expNeededToReachLevel has to match them.
        int expected = 1;
        int total = 0;
        for (const HeroLevelStats* row : *curve) {
            if (row->level != expected) {
                findings.push_back(fmt::format("{0}: the curve has level {1} where level {2} belongs", where,
                                               row->level, expected));
                // One wrong level shifts what is expected of all later rows, so the first break in
                // the curve is reported and the rest left alone.
                break;
            }
            total += expected == 1 ? 0 : row->expToNextLevel;
            if (row->expNeededToReachLevel != total) {
                findings.push_back(fmt::format("{0}: level {1} needs {2} experience, the curve sums to {3}", where,
                                               row->level, row->expNeededToReachLevel, total));
                break;
            }
            ++expected;
        }
    }
}

void CheckMonsters(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& monsters = static_cast<const MonsterConfig&>(table);
    // Names are paired with the sheets so that a finding can say which difficulty it came from.
    const std::pair<const char*, const OrderedMap<HeroLevelStats>*> sheets[] = {
        {"level_1_3_NORMAL", &monsters.level_1_3_NORMAL},
        {"level_1_3_HARD", &monsters.level_1_3_HARD},
        {"level_1_3_HELL", &monsters.level_1_3_HELL},
        {"level_1_3_INSANE", &monsters.level_1_3_INSANE}};
    for (const auto& [name, sheet] : sheets) {
        ExpectRowKeys(findings, name, *sheet);
        for (auto&& [key, row] : *sheet) {
            // Asked for each level row, so a monster without a basic row gives one finding per row
            // that names it, each with its own key.
            if (!monsters.FindHeroAdvanceStats(row.groupId, row.id)) {
                findings.push_back(fmt::format("{0} row '{1}': the monster has no basic row", name, key));
            }
        }
    }
}

void CheckDungeons(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& dungeons = static_cast<const DungeonConfig&>(table);
    Expect(findings, "constants", [&] { dungeons.GetDungeonConfigConstant(); });
    if (!dungeons.GetTutorialDungeon()) findings.push_back("dungeonTutorial is empty");
    // Needed only for the mimic test below. If the monster table is not available, that test is
    // skipped and the stage tests still run.
    auto monsters = configs.GetConfig<MonsterConfig>();
    auto checkDungeon = [&](const char* dictionary, const std::string& key, const Dungeon& dungeon) {
        const std::string where = fmt::format("{0} row '{1}'", dictionary, key);
        for (int32_t stageId : dungeon.stageIds) {
            // Stages are keyed by text, so stage id 12 is looked up as "12".
            if (!dungeons.stages.Contains(std::to_string(stageId))) {
                findings.push_back(fmt::format("{0}: stage {1} does not exist", where, stageId));
            }
        }
        if (dungeon.MayMimicAppear() && monsters) {
            // A monster id is its group, sub-id and level joined by "_", as a skill id is.
            const std::string id = dungeon.MimicId();
            // Splitting the id can throw, so it happens inside the guard. An id "7_2_30" asks for
            // group 7, sub-id 2 and level 30 on the sheet of the dungeon's own difficulty; a
            // monster that exists only at another difficulty is still a finding.
            Expect(findings, where, [&] {
                const SkillConfigId monster(id);
                if (!monsters->FindHeroBasicStats(monster.GroupId(), monster.SubId(), monster.SkillId(),
                                                  static_cast<int32_t>(dungeon.GetDifficulty()))) {
                    findings.push_back(fmt::format("{0}: the mimic '{1}' has no level row at its difficulty", where, id));
                }
            });
        }
    };
    for (auto&& [key, dungeon] : dungeons.dungeons) checkDungeon("dungeons", key, dungeon);
    // Tutorial dungeons live in their own dictionary but draw on the same stages, so the same
    // checks apply.
    for (auto&& [key, dungeon] : dungeons.dungeonTutorial) checkDungeon("dungeonTutorial", key, dungeon);
    for (auto&& [key, stage] : dungeons.stages) {
        const std::string where = fmt::format("stages row '{0}'", key);
        if (const auto* goals = stage.Goals()) {
            for (const Goal& goal : *goals) {
                // These goals need a kill count as their last cookie, whatever comes before it.
                // KillAllEnemy2 is known as well but needs no count. A new goal name has to be
                // added here, or stages using it are reported as unknown.
                const bool counted = goal.name == "KillAllEnemy" || goal.name == "KillSpecificTypeOfEnemy" ||
                                     goal.name == "KillEnemyOfSpecificId";
                if (!counted && goal.name != "KillAllEnemy2") {
                    findings.push_back(fmt::format("{0}: unknown goal '{1}'", where, goal.text));
                } else if (counted && (goal.cookies.empty() || !IsWholeNumber(goal.cookies.back()))) {
                    findings.push_back(fmt::format("{0}: the goal '{1}' has no kill count", where, goal.text));
                }
            }
        }
        if (const auto* conditions = stage.LosingConditions()) {
            for (const LosingCondition& condition : *conditions) {
                const bool timer = condition.name == LosingCondition::COUNTDOWN_TIMER;
                if (!timer && condition.name != LosingCondition::HERO_DEAD) {
                    findings.push_back(fmt::format("{0}: unknown losing condition '{1}'", where, condition.text));
                } else if (timer && (condition.cookies.size() != 1 || !IsWholeNumber(condition.cookies[0]))) {
                    findings.push_back(fmt::format("{0}: the timer '{1}' has no seconds", where, condition.text));
                }
            }
        }
    }
}

// A weapon rarity with a passive chance rolls its passive from the row of
// the weapon's grade: every grade a weapon of that rarity drops at needs one.
void CheckPassiveSkillCoverage(const JsonEquipmentDropConfig& generation, Findings& findings) {
    using T = JsonEquipmentDropConfig;
    ExpectRows(findings, "weaponPassivSkillAvailability", generation.weaponPassivSkillAvailability,
               [&](const std::string& where, const T::WeaponPassiveSkillAvailability& chance) {
                   // Converted before the rate is tested, so a rarity that cannot be read is
                   // reported even on a row whose rate is 0.
                   const Rarity rarity = chance.RarityValue();
                   if (chance.rate <= 0) return;
                   // Walks the weapons that can drop and not the passive rows, since it is a
                   // dropped weapon's grade that needs a match. If grades 1 and 2 drop at a rarity
                   // and only grade 1 has a passive row, grade 2 is reported. Two weapons of one
                   // grade give the same text twice, which the checker's report reduces to one.
                   for (const auto& entry : generation.weaponMainStats) {
                       const T::MainStats& main = entry.second;
                       if (main.Rarity() != rarity) continue;
                       const auto* passive =
                           FindFirst(generation.weaponPassiveSkills, [&](const T::WeaponPassiveSkill& row) {
                               return row.grade == main.grade && row.RarityValue() == rarity;
                           });
                       if (passive == nullptr) {
                           findings.push_back(fmt::format("{0}: no weaponPassiveSkills row for grade {1} rarity {2}",
                                                          where, main.grade, chance.rarity));
                       }
                   }
               });
}

void CheckEquipmentGeneration(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& generation = static_cast<const JsonEquipmentDropConfig&>(table);
    using T = JsonEquipmentDropConfig;
    CheckTotals("weaponActiveSkills", generation.weaponActiveSkills, findings);
    CheckTotals("weaponPassiveSkills", generation.weaponPassiveSkills, findings);
    const std::pair<const char*, const OrderedMap<T::MainStats>*> mains[] = {
        {"weaponMainStats", &generation.weaponMainStats},   {"helmetArmorMainStats", &generation.helmetArmorMainStats},
        {"chestArmorMainStats", &generation.chestArmorMainStats}, {"pantArmorMainStats", &generation.pantArmorMainStats},
        {"accessoryMainStats", &generation.accessoryMainStats}};
    for (const auto& [name, rows] : mains) {
        // The result is dropped; the call is there for the error it raises on a bad rarity. The
        // loops below use the same means.
        ExpectRows(findings, name, *rows, [](const T::MainStats& row) { row.Rarity(); });
    }
    // Only the cosmetic table has wings. For any other equipment table the cast gives null and the
    // sheet is skipped.
    if (auto* cosmetic = dynamic_cast<const JsonCosmeticEquipmentDropConfig*>(&generation)) {
        ExpectRows(findings, "wingsMainStats", cosmetic->wingsMainStats, [](const T::MainStats& row) { row.Rarity(); });
    }
    ExpectRows(findings, "bonusStatsTypes", generation.bonusStatsTypes, [](const T::BonusStatsType& row) {
        // An error in the first conversion skips the second, so a row with both values wrong shows
        // its second fault only once the first is mended.
        row.EquipmentType();
        row.StatsType();
    });
    ExpectRows(findings, "bonusStatsQuantities", generation.bonusStatsQuantities,
               [](const T::BonusStatsQuantity& row) { row.Rarity(); });
    ExpectRows(findings, "bonusStatsValues", generation.bonusStatsValues, [](const T::BonusStatsValue& row) {
        row.Rarity();
        row.StatsType();
    });
    ExpectRows(findings, "runeSlotAvailability", generation.runeSlotAvailability,
               [](const T::RuneSlotAvailability& row) {
                   row.EquipmentTypeValue();
                   row.RarityValue();
               });
    // Runs last and compares sheets with each other, whereas the checks above look at one row at a
    // time.
    CheckPassiveSkillCoverage(generation, findings);
}

}  // namespace config
