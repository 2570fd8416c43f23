/*
 * Rolls one piece of equipment from weighted tables: Drop picks tier, rarity and type, and those
 * values then select the rows from which stats, skills and rune slots are rolled. Choices weighted
 * by a rate go through WeightedRowIndex, which gives back a position that the caller looks up in
 * the same rows. The steps share only the read-only configuration and the generator handed along,
 * so the order of calls decides which draw each step gets. Exceptions from the stat and rune slot
 * steps leave Drop, while those from a skill step are logged and cost only that skill.
 */
#include "config/economy/drops/DefaultEquipmentDropLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/registry/ConfigDataError.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/RandomUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/memory/ThreadSpares.h"

namespace config {
namespace {

// A weighted pick of a row's position: indices 0..n-1 with the rows' rates.
// Tables of up to kInlineRows rows pick without touching the heap.
constexpr size_t kInlineRows = 16;

// Callers index the same rows with the result, so rows needs at least one entry and must not
// change between the pick and the lookup. The rate callable lets one function serve both plain
// structs and shared pointers to rows.
template <class Rows, class Rate>
size_t WeightedRowIndex(const Rows& rows, Rate rate, platform::engine::Random& generator) {
    std::array<int32_t, kInlineRows> inlineIndices{};
    std::array<float, kInlineRows> inlineRates{};
    std::vector<int32_t> heapIndices;
    std::vector<float> heapRates;
    // With 16 rows the arrays on the stack are enough; with 17 both vectors are sized instead.
    const bool inlined = rows.size() <= kInlineRows;
    if (!inlined) {
        heapIndices.resize(rows.size());
        heapRates.resize(rows.size());
    }
    // The spans are taken after the resize, because resizing a vector moves its storage. They
    // cover rows.size() entries, so unused inline places never enter the pick.
    const std::span<int32_t> indices(inlined ? inlineIndices.data() : heapIndices.data(), rows.size());
    const std::span<float> rates(inlined ? inlineRates.data() : heapRates.data(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        indices[i] = static_cast<int32_t>(i);
        rates[i] = rate(rows[i]);
    }
    return static_cast<size_t>(helpers::Utils::Random(indices, rates, generator));
}

// The level picked among the first level list of the key; false after
// logging when there is none.
template <class LevelLists, class Key>
bool WeightedSkillLevel(const LevelLists& lists, const Key& key, int32_t& level, std::string_view missing,
               platform::engine::Random& generator) {
    // Lists keyed by a number have a SkillId member and the others a Name. The test is made at
    // compile time for the list type, so the branch that would not compile for it is dropped. With
    // duplicate keys the first list wins.
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const auto& list) {
        if constexpr (requires { list.SkillId; }) {
            return list.SkillId == key;
        } else {
            return list.Name == key;
        }
    });
    if (found == lists.end()) {
        core::DLog::LogError(fmt::format("{0}{1}", missing, key));
        return false;
    }
    const auto& rates = found->SkillLevelRateConfigs;
    // Written only once a list was found, so on a miss the caller's level keeps its old value.
    level = rates[WeightedRowIndex(rates, [](const SkillLevelRateConfig& r) { return r.Rate; }, generator)].Level;
    return true;
}

// The number after the one "_" of a category such as "ancient_7005".
std::optional<int32_t> AncientIdOfCategory(const std::string& visualCategory) {
    // For "ancient_7005" the split is at 7 and the rest, "7005", becomes the id. An empty
    // category, one without "_" or one with two of them gives no id and no log entry. The text
    // before the "_" is not compared with anything.
    const auto split = visualCategory.find('_');
    if (split == std::string::npos || visualCategory.find('_', split + 1) != std::string::npos) return std::nullopt;
    const std::string_view second = std::string_view(visualCategory).substr(split + 1);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(second.data(), second.data() + second.size(), id);
    // The whole remainder has to be a number that fits: "ancient_70x" stops early at the x,
    // "ancient_" has no digits, and an overflowing number reports an error, so each is logged and
    // gives no id.
    if (error != std::errc() || end != second.data() + second.size()) {
        core::DLog::LogError(fmt::format("Visual category '{0}' does not name an ancient skill id", visualCategory));
        return std::nullopt;
    }
    return id;
}

}  // namespace

DefaultEquipmentDropLogic::DefaultEquipmentDropLogic(std::shared_ptr<const EquipmentDropConfig> equipmentDropConfig)
    : equipmentDropConfig(std::move(equipmentDropConfig)) {
    // The parameter has the member's name and was moved from above, so the check has to go through
    // this-> to see the pointer that was kept. Config() dereferences it without a test and relies
    // on this check.
    if (!this->equipmentDropConfig) throw ConfigDataError("An equipment roll needs its drop configuration");
}

// Like the rarity and type picks below, this reads each row's rate through its virtual DropRate,
// so fixed rows and percentage adapters can be mixed in one list.
EquipmentTier DefaultEquipmentDropLogic::GenerateGrade(const GradeDropConfigs& gradesDropConfig,
                                                       platform::engine::Random& generator) const {
    return gradesDropConfig[WeightedRowIndex(gradesDropConfig, [](const auto& row) { return row->DropRate(); }, generator)]
        ->Grade();
}

Rarity DefaultEquipmentDropLogic::GenerateRarity(const RarityDropConfigs& raritiesDropConfig,
                                                 platform::engine::Random& generator) const {
    return raritiesDropConfig[WeightedRowIndex(raritiesDropConfig, [](const auto& row) { return row->DropRate(); },
                                        generator)]
        ->Rarity();
}

EquipmentType DefaultEquipmentDropLogic::GenerateType(const TypeDropConfigs& typesDropConfig,
                                                      platform::engine::Random& generator) const {
    return typesDropConfig[WeightedRowIndex(typesDropConfig, [](const auto& row) { return row->DropRate(); }, generator)]
        ->Type();
}

userdata::EquipmentStat DefaultEquipmentDropLogic::GenerateMainStats(EquipmentType type, EquipmentTier grade,
                                                                     Rarity rarity,
                                                                     platform::engine::Random& generator) const {
    // The kind of stat follows from the equipment type alone; the configuration row supplies only
    // the range of the value.
    const StatType statType = EquipmentTools::GetStatType(type);
    StatsConfig range;
    // A piece cannot exist without a main stat, so a missing row throws, and Drop lets that
    // exception pass to its caller.
    if (!Config().FindMainStatsConfigOf(type, grade, rarity, range)) {
        throw ConfigDataError(fmt::format("Cannot find main stat for equipment type '{0}' grade '{1}' rarity '{2}'",
                                          helpers::EnumToString(type), helpers::EnumToString(grade),
                                          helpers::EnumToString(rarity)));
    }
    userdata::EquipmentStat stat;
    stat.type = statType;
    stat.value = helpers::Utils::RandomRange(range.Range[0], range.Range[1], generator);
    return stat;
}

std::vector<userdata::EquipmentStat> DefaultEquipmentDropLogic::GenerateBonusStats(
    EquipmentType type, Rarity rarity, platform::engine::Random& generator) const {
    std::array<int32_t, 2> quantity{0, 0};
    if (!Config().FindBonusStatsCount(type, rarity, quantity)) quantity = {0, 0};
    // The integer upper bound is exclusive, hence the + 1: a row of [1, 3] calls RandomRange(1, 4)
    // and can give 1, 2 or 3. A maximum of 0 takes no draw from the generator.
    const int32_t count =
        quantity[1] == 0 ? 0 : helpers::Utils::RandomRange(quantity[0], quantity[1] + 1, generator);
    std::vector<userdata::EquipmentStat> stats;
    if (count <= 0) return stats;
    std::vector<StatType> candidates = Config().FindAvailableStatTypesForBonusStats(type);
    // A count of 4 with 3 candidates fills 3 places, so the draw below never meets an empty list.
    const auto places = std::min(static_cast<size_t>(count), candidates.size());
    // The piece keeps the list: its room is a spare one when a load made one
    // ready (see KeepSpareLists).
    platform::memory::MakeRoom(stats, places);
    for (size_t i = 0; i < places; ++i) {
        const auto drawn = static_cast<size_t>(
            helpers::Utils::RandomRange(0, static_cast<int32_t>(candidates.size()), generator));
        const StatType statType = candidates[drawn];
        // Removing the drawn entry keeps it from being picked again for this piece, and each later
        // draw runs over the shorter list.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
        StatsConfig range;
        // A stat type without a range row uses up its place, so the piece can end with fewer stats
        // than were counted.
        if (!Config().FindStatsConfigOfBonusStats(type, statType, rarity, range)) continue;
        userdata::EquipmentStat stat;
        stat.type = statType;
        stat.value = helpers::Utils::RandomRange(range.Range[0], range.Range[1], generator);
        stats.push_back(stat);
    }
    // The working list is handed back only here, after its last read.
    platform::memory::GiveBackList(candidates);
    return stats;
}

bool DefaultEquipmentDropLogic::GenerateActiveSkill(const CharacterId& characterId, EquipmentType equipmentType,
                                                    EquipmentTier grade, Rarity rarity,
                                                    std::vector<int32_t>& skillIds, std::vector<int32_t>& skillLevels,
                                                    platform::engine::Random& generator) const {
    const WeaponActiveSkillConfig* found =
        Config().FindWeaponActiveSkill(characterId.groupId, characterId.subId, equipmentType, grade, rarity);
    if (found == nullptr) return false;
    const WeaponActiveSkillConfig& was = *found;
    const auto& counts = was.SkillCountConfigs;
    const int32_t count = counts[WeightedRowIndex(counts, [](const SkillCountConfig& c) { return c.Rate; }, generator)].Count;
    // The caller's lists are still untouched on this return and the one above.
    if (count < 1) return false;
    // Places not filled yet hold 0, so an id of 0 is never accepted.
    std::vector<int32_t> chosen(static_cast<size_t>(count), 0);
    std::vector<int32_t> levels(static_cast<size_t>(count), 0);
    std::vector<bool> kept(static_cast<size_t>(count), false);
    for (size_t place = 0; place < chosen.size(); ++place) {
        // A repeated id is drawn again, level included, up to the pick limit, while an id without
        // a level list ends the place at once. With 3 places and only ids 11 and 12 on offer, the
        // third place spends its 50 picks on repeats and stays empty, leaving two skills.
        for (int32_t pick = 0; pick < kMaxPicksPerSkillPlace; ++pick) {
            int32_t id = 0;
            int32_t level = 0;
            if (!GenerateActiveSkill(was, id, level, generator)) break;
            if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) continue;
            chosen[place] = id;
            levels[place] = level;
            kept[place] = true;
            break;
        }
    }
    // The outputs change only after all picks are done, so an exception during them leaves the
    // caller's lists as they were. Empty places are skipped in both lists alike, which keeps each
    // level at the index of its skill.
    skillIds.clear();
    skillLevels.clear();
    for (size_t place = 0; place < chosen.size(); ++place) {
        if (!kept[place]) continue;
        skillIds.push_back(chosen[place]);
        skillLevels.push_back(levels[place]);
    }
    return !skillIds.empty();
}

// Draws one id and then a level from that id's own list. The id is handed out only when both
// succeed.
bool DefaultEquipmentDropLogic::GenerateActiveSkill(const WeaponActiveSkillConfig& was, int32_t& skillId,
                                                    int32_t& skillLevel, platform::engine::Random& generator) const {
    const auto& ids = was.SkillIdConfigs;
    const int32_t id = ids[WeightedRowIndex(ids, [](const SkillIdConfig& c) { return c.Rate; }, generator)].Id;
    if (!WeightedSkillLevel(was.SkillLevelsBySkillIdConfigs, id, skillLevel, "Cannot find skill levels for skill id: ",
                   generator)) {
        return false;
    }
    skillId = id;
    return true;
}

bool DefaultEquipmentDropLogic::GeneratePassiveSkill(const CharacterId& characterId, std::string& skillName,
                                                     int32_t& skillLevel, EquipmentType equipmentType,
                                                     EquipmentTier grade, Rarity rarity,
                                                     platform::engine::Random& generator) const {
    WeaponPassiveSkillConfig wps;
    if (!Config().FindWeaponPassiveSkill(characterId.groupId, characterId.subId, equipmentType, grade, rarity, wps)) {
        return false;
    }
    const auto& names = wps.SkillNameConfigs;
    // The name refers into the local wps, so it is copied to the caller's string before this
    // method returns.
    const std::string& name = names[WeightedRowIndex(names, [](const SkillNameConfig& c) { return c.Rate; }, generator)].Name;
    if (!WeightedSkillLevel(wps.SkillLevelsBySkillNameConfigs, name, skillLevel, "Cannot find skill levels for skill name: ",
                   generator)) {
        return false;
    }
    skillName = name;
    return true;
}

bool DefaultEquipmentDropLogic::GenerateAncientSkill(int32_t& skillId, int32_t& skillLevel,
                                                     EquipmentType equipmentType, EquipmentTier grade, Rarity rarity,
                                                     const std::vector<int32_t>* visualIdIgnore,
                                                     platform::engine::Random& generator) const {
    AncientActiveSkillConfig aas;
    if (!Config().FindAncientActiveSkill(equipmentType, grade, rarity, aas)) return false;
    auto& ids = aas.SkillIdConfigs;
    if (visualIdIgnore != nullptr) {
        // The ids are erased from this roll's local copy, so the configuration tables stay as they
        // are. The remaining rows keep their rates without rescaling.
        std::erase_if(ids, [&](const SkillIdConfig& c) {
            return std::find(visualIdIgnore->begin(), visualIdIgnore->end(), c.Id) != visualIdIgnore->end();
        });
    }
    const int32_t id = ids[WeightedRowIndex(ids, [](const SkillIdConfig& c) { return c.Rate; }, generator)].Id;
    if (!WeightedSkillLevel(aas.SkillLevelsBySkillIdConfigs, id, skillLevel, "Cannot find skill levels for skill id: ",
                   generator)) {
        return false;
    }
    skillId = id;
    return true;
}

namespace {

// A skill step that fails is logged and yields no skill of its kind.
template <class Step>
bool SkillStepOrNone(Step step) {
    // Outputs a step wrote before throwing are not undone, so callers go by the returned flag or
    // by lists that are filled last.
    try {
        return step();
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
        return false;
    }
}

}  // namespace

userdata::EquipmentConfigId DefaultEquipmentDropLogic::Drop(const CharacterId& characterId,
                                                            const GradeDropConfigs& grades,
                                                            const RarityDropConfigs& rarities,
                                                            const TypeDropConfigs& types,
                                                            const std::string& visualCategory,
                                                            const std::vector<int32_t>* visualIdIgnore,
                                                            platform::engine::Random& generator) {
    // The generator's state carries over from call to call, so moving, adding or skipping a draw
    // changes everything rolled after it.
    const EquipmentTier grade = GenerateGrade(grades, generator);
    const Rarity rarity = GenerateRarity(rarities, generator);
    const EquipmentType type = GenerateType(types, generator);
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = type;
    piece.Tier = grade;
    piece.Rarity = rarity;
    piece.MainStat = GenerateMainStats(type, grade, rarity, generator);
    piece.Stats = GenerateBonusStats(type, rarity, generator);
    if (!visualCategory.empty()) piece.SetVisualCategory(visualCategory);

    std::vector<int32_t> skillIds;
    std::vector<int32_t> skillLevels;
    std::string passiveName;
    int32_t passiveLevel = 0;
    bool hasPassive = false;
    if (type == EquipmentType::WEAPON) {
        // The result is not needed: when the step fails, skillIds stays empty and the loop further
        // down adds nothing.
        SkillStepOrNone([&] { return GenerateActiveSkill(characterId, type, grade, rarity, skillIds, skillLevels, generator); });
        hasPassive = SkillStepOrNone([&] {
            // The chance comes first, so a miss skips the name and level draws.
            return Config().IsPassiveSkillAvailableForWeaponOf(rarity, generator) &&
                   GeneratePassiveSkill(characterId, passiveName, passiveLevel, type, grade, rarity, generator);
        });
    }
    int32_t ancientId = 0;
    int32_t ancientLevel = 0;
    bool hasAncient = false;
    if (type == EquipmentType::ANCIENT) {
        hasAncient = SkillStepOrNone(
            [&] { return GenerateAncientSkill(ancientId, ancientLevel, type, grade, rarity, visualIdIgnore, generator); });
        if (hasAncient) {
            // A category that names an id overrides the rolled one, but the rolled level stays:
            // 7001 at level 2 with category "ancient_7005" becomes 7005 at level 2.
            if (const auto categoryId = AncientIdOfCategory(visualCategory)) ancientId = *categoryId;
        }
    }
    const int32_t runeSlotCount = Config().GetRuneSlotCount(type, rarity, generator);

    for (size_t i = 0; i < skillIds.size(); ++i) {
        const std::string id = helpers::Utils::GetGroupSubSkillId(characterId.groupId, characterId.subId, skillIds[i]);
        piece.AddActiveSkill(id, skillLevels[i]);
        core::DLog::Log(fmt::format("generate skill for weapon: {0} {1}", id, skillLevels[i]));
    }
    if (hasPassive) {
        // Only text matching a WeaponPassiveSkillName member reaches the piece. The exception
        // object is built for its log text and is not thrown, so the piece is still returned,
        // without a passive skill.
        if (helpers::EnumValueOf<WeaponPassiveSkillName>(passiveName)) {
            piece.AddPassiveSkill(passiveName, passiveLevel);
        } else {
            core::DLog::LogError(core::DescribeException(
                ConfigDataError(fmt::format("'{0}' is not a weapon passive skill name", passiveName))));
        }
    }
    if (hasAncient) {
        // Replaces the category set earlier, so that category and skill name the same id even when
        // the caller passed an empty category. Without an ancient skill the caller's category
        // stands.
        piece.SetVisualCategory(fmt::format("ancient_{0}", ancientId));
        piece.AddAncientSkill(ancientId, ancientLevel);
        core::DLog::Log(fmt::format("generate skill for ancient: {0} {1}", ancientId, ancientLevel));
    }
    piece.runeSlotCount = runeSlotCount;
    return piece;
}

}  // namespace config
