#include "features/equipment/EquipmentEnhanceLogic.h"

#include <algorithm>
#include <type_traits>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"
#include "features/equipment/EquipmentItem.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The rule's answer, or `fallback` after logging when the tables lack a row.
template <class Rule>
std::invoke_result_t<Rule> OrLogged(Rule rule, std::invoke_result_t<Rule> fallback) {
    try {
        return rule();
    } catch (const config::MissingKeyError& error) {
        core::DLog::LogError(error.what());
        return fallback;
    }
}

}  // namespace

bool EquipmentEnhanceLogic::IsLocked(userdata::MainCharacterData& hero, const IItem& item) {
    if (EquipmentOf(item) == nullptr) return false;
    const auto& locked = hero.GetItemLockData().listCollectId;
    return std::find(locked.begin(), locked.end(), item.collectID()) != locked.end();
}

int32_t EquipmentEnhanceLogic::GetMaxEnhanceLevel(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    if (!table) return 0;
    const userdata::EquipmentConfigId& id = piece->configId;
    return OrLogged([&] { return config::EquipmentTools::GetEquipmentEnhanceMaxLevel(id.EquipmentType, id.Tier, id.Rarity, *table); },
                    0);
}

int32_t EquipmentEnhanceLogic::GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    if (!table) return 0;
    return OrLogged([&] { return config::EquipmentTools::GetEnhanceEquipmentPrice(piece->configId, targetLevel, *table); },
                    0);
}

bool EquipmentEnhanceLogic::IsEquipped(userdata::MainCharacterData& hero, const IItem& item) {
    if (EquipmentOf(item) == nullptr) return false;
    const userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (worn == nullptr) return false;
    for (const auto& [slot, collectId] : worn->equippedEquipmentData)
        if (collectId == item.collectID()) return true;
    return false;
}

int32_t EquipmentEnhanceLogic::GetSellPrice(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    const auto awaken = piece ? Table<config::AwakenEquipmentConfig>() : nullptr;
    if (!table || !awaken) return 0;
    const userdata::EquipmentConfigId& id = piece->configId;
    const int32_t awakenLevel = config::EquipmentTools::GetAwakenLv(piece->awakenExpObscured, id.Rarity, id.Tier, *awaken);
    return OrLogged(
        [&] {
            return config::EquipmentTools::GetEquipmentSellPrice(id, piece->enhanceLevelObscuredInt, awakenLevel, *table,
                                                                 *awaken);
        },
        0);
}

std::string EquipmentEnhanceLogic::GetName(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto looks = piece ? Table<config::EquipmentVisualConfig>() : nullptr;
    if (!looks) return {};
    const userdata::MainCharacterData* hero = CurrentHero();
    return Utils::GetEquipmentName(*looks, piece->configId, hero ? hero->groupId : 1);
}

ComparerItemResult EquipmentEnhanceLogic::CompareItem(const IItem& item, const IItem*) {
    ComparerItemResult lines;
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    const auto awaken = piece ? Table<config::AwakenEquipmentConfig>() : nullptr;
    if (!table || !awaken) return lines;
    const userdata::EquipmentConfigId& id = piece->configId;
    const userdata::EquipmentStat main = OrLogged(
        [&] {
            return config::EquipmentTools::GetEquipmentMainStatFinal(id, piece->enhanceLevelObscuredInt,
                                                                     piece->awakenExpObscured, *table, *awaken);
        },
        id.MainStat);
    lines.leftMainLines.push_back({main.type, main.value, 0});
    for (const userdata::EquipmentStat& stat :
         config::EquipmentTools::GetEquipmentSubStatsAwaken(id, piece->awakenExpObscured, *awaken))
        lines.leftSubLines.push_back({stat.type, stat.value, 0});
    return lines;
}

}  // namespace features
