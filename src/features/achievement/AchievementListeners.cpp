/*
 * Translates finished game actions into achievement metric updates, each made of a metric, an
 * amount to add and a list of text cookies that narrow what is counted. Every listener runs its
 * work inside GuardedListener, so an exception derived from std::exception ends in the log and not
 * in the calling command. The listeners keep no counts of their own; the achievement logic they
 * refer to holds them and must outlive them.
 */
#include "features/achievement/AchievementListeners.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillRows.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "userdata/HighestValueData.h"
#include "userdata/records/ItemInfo.h"

namespace achievement {

namespace {

using Metrics = dungeon::AchievementMetrics;

// A listener's failure is an error in the log; the command goes on.
template <class Action>
void GuardedListener(Action&& action) {
    // An exception leaves the rest of the action undone, but updates made before it stand: if the
    // second of three updates throws, the first has counted and the third is not tried.
    try {
        action();
    } catch (const std::exception& failure) {
        core::DLog::LogError(core::DescribeException(failure));
    }
}

// The achievements' name of a piece's group.
std::string EquipmentGroupCookie(config::EquipmentType type) {
    // There is no default case: UNDIFINED leaves the switch and gets the word after it, as would a
    // value outside the enum.
    switch (config::EquipmentTools::GetEquipmentCategory(type)) {
        case config::EquipmentCategory::WEAPON: return "weapon";
        case config::EquipmentCategory::ARMOR: return "armor";
        case config::EquipmentCategory::ACCESSORY: return "accessory";
        case config::EquipmentCategory::COSMETIC: return "cosmetic";
        case config::EquipmentCategory::PET: return "pet";
        case config::EquipmentCategory::ANCIENT: return "ancient";
        case config::EquipmentCategory::UNDIFINED: break;
    }
    return "undifined";
}

// The whole part of a rise of a highest value, truncated toward zero.
int32_t WholeRise(const userdata::HighestValueData& before, const userdata::HighestValueData& after,
                  userdata::ValueName name) {
    // The difference is truncated, not the two values: from 10.6 to 12.5 the rise is 1.9 and
    // counts 1. Fractions are not carried over, so two separate rises of 0.6 add nothing.
    return static_cast<int32_t>(std::trunc(double{after.GetValue(name)} - double{before.GetValue(name)}));
}

// What one item adds to the obtain metric: kind and rarity become the cookies, quantity the
// amount. The kind is the plain one even when the item came from a random reward.
struct ObtainedItem {
    userdata::ItemType kind;
    std::string rarity;
    int32_t quantity;
};

// The kind, rarity and quantity an item counts under; none for kinds not
// counted and for items without their object.
std::optional<ObtainedItem> DescribeObtained(const userdata::ItemInfo& item) {
    using userdata::ItemType;
    // A random kind shares the case of its plain kind, and the object decides whether it counts: a
    // RandomRune that already holds a rune with a count of 3 gives Rune and 3, one without a rune
    // gives nothing. Equipment and pets have no amount and count 1.
    switch (item.type) {
        case ItemType::Equipment:
        case ItemType::RandomEquipment:
            if (!item.EquipmentConfigId) return std::nullopt;
            return ObtainedItem{ItemType::Equipment, std::string(helpers::EnumToString(item.EquipmentConfigId->Rarity)), 1};
        case ItemType::Pet:
        case ItemType::RandomPet:
            if (!item.PetConfigId) return std::nullopt;
            return ObtainedItem{ItemType::Pet, std::string(helpers::EnumToString(item.PetConfigId->Rarity)), 1};
        case ItemType::Rune:
        case ItemType::RandomRune:
            if (!item.Rune) return std::nullopt;
            return ObtainedItem{ItemType::Rune, std::string(helpers::EnumToString(item.Rune->rarity)), item.Rune->count()};
        case ItemType::CraftingMaterial:
            if (!item.Material) return std::nullopt;
            return ObtainedItem{ItemType::CraftingMaterial, std::string(helpers::EnumToString(item.Material->rarity)),
                                item.Material->quantity()};
        default:
            return std::nullopt;
    }
}

}  // namespace

void EquipmentCraftListener::OnCraft(userdata::ItemType itemType, config::Rarity rarity) {
    GuardedListener([&] {
        if (itemType != userdata::ItemType::Equipment) return;
        // The rarity cookie keeps the enum's own spelling here, whereas the highest-level metric
        // below takes it in lower case.
        achievementLogic.UpdateMetric(Metrics::CRAFT_AN_EQUIPMENT, 1, {std::string(helpers::EnumToString(rarity))});
    });
}

void EquipmentReforgeListener::OnReforge() {
    GuardedListener([&] { achievementLogic.UpdateMetric(Metrics::REFORGE_AN_EQUIPMENT, 1, {}); });
}

void EquipmentUpgradeToMaxLevelListener::OnEquipmentUpgradeToMaxLevel(config::Rarity rarity,
                                                                      config::EquipmentType equipmentType) {
    GuardedListener([&] {
        // The order of the cookies matters to the list: rarity first, then the group.
        achievementLogic.UpdateMetric(Metrics::UPGRADE_AN_EQUIPMENT_TO_HIGHEST_LEVEL, 1,
                                      {helpers::Utils::LowerCase(helpers::EnumToString(rarity)),
                                       EquipmentGroupCookie(equipmentType)});
    });
}

void HeroStatsChangeListener::OnHighestValueOfHeroStatsChange(const userdata::HighestValueData& before,
                                                              const userdata::HighestValueData& after) {
    GuardedListener([&] {
        // Three separate metrics, each updated even when its whole rise is 0, so the achievement
        // logic also receives amounts that change nothing.
        achievementLogic.UpdateMetric(Metrics::REACH_AN_ATTACK_POWER_LEVEL,
                                      WholeRise(before, after, userdata::ValueName::Attack), {});
        achievementLogic.UpdateMetric(Metrics::REACH_AN_ARMOR_LEVEL, WholeRise(before, after, userdata::ValueName::Def),
                                      {});
        achievementLogic.UpdateMetric(Metrics::REACH_A_HP_LEVEL, WholeRise(before, after, userdata::ValueName::Hp), {});
    });
}

void MasteryUpgradeListener::OnMasteryUpgrade(int32_t /*oldMasteryLevel*/, int32_t masteryLevel) {
    GuardedListener([&] {
        // The amount comes from the stored counter and not from the old level, so upgrades the
        // counter missed are made up for. With a counter of 7 and a total of 10 it adds 3; called
        // again with 10 it adds 0.
        const int64_t counter = achievementLogic.GetValueByMetricId(Metrics::REACH_A_MASTERY_LEVEL, {});
        achievementLogic.UpdateMetric(Metrics::REACH_A_MASTERY_LEVEL, static_cast<int32_t>(masteryLevel - counter), {});
    });
}

void RuneUpgradeListener::OnRuneUpgrade(const std::string& skillId, config::loadout::RuneType runeType, int32_t before,
                                        int32_t after) {
    GuardedListener([&] {
        using config::loadout::RuneType;
        // Only these three kinds are accepted. The throw is caught by the guard around it, so
        // another kind is logged and counts nothing.
        if (runeType != RuneType::Power && runeType != RuneType::Arcane && runeType != RuneType::Tactic)
            throw core::GameError(fmt::format("Cannot handle rune of type {0}", static_cast<int32_t>(runeType)));
        const config::CharacterActiveSkillStat* skill = heroConfig.GetCharacterActiveSkillStat(skillId);
        if (skill == nullptr) throw core::GameError(fmt::format("No active skill of id '{0}' in the hero table", skillId));
        // An unchanged level must not count, or saving a finished rune again would add to the
        // metric. With a maximum of 5, going from 4 to 5 counts, while 3 to 4 and 5 to 5 do not.
        if (before == after || after < skill->GetRuneMaxLevel(runeType)) return;
        achievementLogic.UpdateMetric(Metrics::UPGRADE_ANY_RUNE_OF_ANY_ACTIVE_SKILL_TO_HIGHEST_LEVEL, 1,
                                      {helpers::Utils::LowerCase(helpers::EnumToString(runeType))});
    });
}

void ObtainItemListener::OnObtain(const userdata::ItemInfo& itemInfo) {
    GuardedListener([&] {
        const std::optional<ObtainedItem> obtained = DescribeObtained(itemInfo);
        // An empty rarity text would make a cookie that names no rarity, so such an item is left
        // out.
        if (!obtained || obtained->rarity.empty()) return;
        achievementLogic.UpdateMetric(Metrics::OBTAIN_ITEM, obtained->quantity,
                                      {std::string(helpers::EnumToString(obtained->kind)), obtained->rarity});
    });
}

void SoulChangeListener::OnHighestValueOfSoulChange(int32_t before, int32_t after) {
    // The metric is fed differences: a highest balance going from 1200 to 1500 adds 300. The
    // counter therefore follows the highest balance only while every rise is reported once.
    GuardedListener([&] { achievementLogic.UpdateMetric(Metrics::HIGHEST_SOUL, after - before, {}); });
}

}  // namespace achievement
