/*
 * Turns a hero's state into extra draw weight for flash-sale items, then draws the items on sale.
 * Build tests the condition rows through objects made by Create and turns the first one met into
 * per-item rate-ups. WeightedCards adds those to the table's rates, and DrawSaleItems picks from
 * the resulting cards. Nothing is kept between calls: the caller carries the list from Build to
 * DrawSaleItems.
 */
#include "features/shop/FlashSaleRateUp.h"

#include <fmt/format.h>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "core/DLog.h"
#include "helpers/CardAttributor.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

int32_t FlashSaleHeroReadings::Soul() const { return hero.GetSoul(); }

int32_t FlashSaleHeroReadings::Crystal() const { return hero.GetCrystal(); }

int32_t FlashSaleHeroReadings::LegendaryEquipmentCount() const {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    // A hero without an inventory counts as owning 0 pieces, which meets a "less than" row of any
    // positive threshold.
    if (!inventory) return 0;
    int32_t count = 0;
    for (const userdata::EquipmentCollectData* piece : inventory->GetAllEquipmentCollectDatas()) {
        const userdata::EquipmentConfigId& id = piece->GetEquipmentConfigId();
        if (id.Rarity == config::Rarity::LEGENDARY && !config::EquipmentTools::IsCosmeticEquipment(id.EquipmentType))
            ++count;
    }
    return count;
}

int32_t FlashSaleHeroReadings::Level() const {
    const auto heroes = tables.GetConfig<config::HeroConfig>();
    return heroes ? config::SkillDataUtils::GetCharacterLevel(hero, *heroes) : 0;
}

int32_t FlashSaleHeroReadings::TotalMasteryLevel() const {
    const auto masteries = tables.GetConfig<config::MasteryConfig>();
    if (!masteries) return 0;
    int32_t total = 0;
    for (const config::MasteryInfo* mastery : masteries->GetMasteryInfos())
        total += config::MasteryUtils::GetMasteryLevel(*mastery, hero.GetMasteryData(), *masteries);
    return total;
}

// The condition keeps a reference to the readings, not a copy, so the readings must outlive it.
// Build uses each condition within one loop pass, which satisfies this.
std::unique_ptr<AbsFlashSaleRateUpCondition> AbsFlashSaleRateUpCondition::Create(
    config::FlashSaleRateUpConditionType type, const FlashSaleHeroReadings& hero, int32_t conditionValue) {
    using T = config::FlashSaleRateUpConditionType;
    switch (type) {
        case T::SOUL_LESS_THAN: return std::make_unique<SoulLessThanCondition>(hero, conditionValue);
        case T::CRYSTAL_LESS_THAN: return std::make_unique<CrystalLessThanCondition>(hero, conditionValue);
        case T::LEGENDARY_EQUIPMENT_LESS_THAN:
            return std::make_unique<LegendaryEquipmentLessThanCondition>(hero, conditionValue);
        case T::LEVEL_LESS_THAN: return std::make_unique<LevelLessThanCondition>(hero, conditionValue);
        case T::MASTERY_LESS_THAN: return std::make_unique<MasteryLessThanCondition>(hero, conditionValue);
        case T::LEGENDARY_EQUIPMENT_MORE_THAN:
            return std::make_unique<LegendaryEquipmentMoreThanCondition>(hero, conditionValue);
        case T::LEVEL_MORE_THAN: return std::make_unique<LevelMoreThanCondition>(hero, conditionValue);
        case T::MASTERY_MORE_THAN: return std::make_unique<MasteryMoreThanCondition>(hero, conditionValue);
    }
    // Reached by a type value with no case above; Build skips the row on null.
    return nullptr;
}

std::vector<FlashSaleItemRateUp> FlashSaleRateUps::Build(const config::FlashSaleEventConfig& table,
                                                         const FlashSaleHeroReadings& hero) {
    std::vector<FlashSaleItemRateUp> rateUps;
    for (const config::FlashSaleConditionInfo* row : table.GetRateUpConditionInfos()) {
        const auto type = helpers::EnumValueOf<config::FlashSaleRateUpConditionType>(row->conditionType);
        if (!type) continue;
        const auto condition = AbsFlashSaleRateUpCondition::Create(*type, hero, row->conditionValue);
        if (!condition || !condition->IsMeetCondition()) continue;
        core::DLog::LogError(fmt::format("Rate up: {0} {1}", row->conditionType, row->conditionValue));
        for (int32_t itemId : row->itemIdBonusRate) rateUps.emplace_back(itemId, static_cast<float>(row->bonusRate), *type);
        // Only the first met row counts, so table order is priority: if rows 2 and 5 are both met,
        // row 5 gives nothing. The loop also stops when the met row lists no items, leaving the
        // result empty.
        break;
    }
    return rateUps;
}

std::vector<helpers::Card> FlashSaleRateUps::WeightedCards(const config::FlashSaleEventConfig& table,
                                                           const std::vector<FlashSaleItemRateUp>& rateUps) {
    std::vector<helpers::Card> cards;
    for (const config::FlashSaleItemInfo* item : table.GetAllItemInfos()) {
        // Tested before the bonuses, so a rate-up can't bring in an item whose own rate is 0.
        if (item->rate <= 0) continue;
        float rate = static_cast<float>(item->rate);
        for (const FlashSaleItemRateUp& rateUp : rateUps) {
            // Several entries for the same item add up: rate 1 with bonuses 0.5 and 0.25 becomes
            // 1.75.
            if (rateUp.itemId == item->productId) rate += rateUp.bonusRate;
        }
        // Scaling keeps four decimals of the rate in an integer weight: 1.5 becomes 15000. A rate
        // below 0.0001 truncates to weight 0, yet its card stays in the list.
        cards.push_back({item->productId, static_cast<int32_t>(rate * 10000.0f)});
    }
    return cards;
}

std::vector<int32_t> FlashSaleRateUps::DrawSaleItems(const config::FlashSaleEventConfig& table,
                                                     const std::vector<FlashSaleItemRateUp>& rateUps,
                                                     platform::engine::Random& generator) {
    const std::vector<helpers::Card> cards = WeightedCards(table, rateUps);
    int drawable = 0;
    // Counts positive weights rather than cards, because truncation can leave a card at 0.
    for (const helpers::Card& card : cards) drawable += card.AttributionRate > 0 ? 1 : 0;
    if (drawable < kSaleItemCount)
        core::DLog::LogWarning(fmt::format("The flash sale has {0} items to offer of {1}", drawable, kSaleItemCount));
    std::vector<int32_t> itemIds;
    // The picker is never asked for more cards than have weight: with 4 drawable the count is 4,
    // with 9 it is 6.
    const int count = drawable < kSaleItemCount ? drawable : kSaleItemCount;
    for (const helpers::Card& card : helpers::CardAttributor::PickMultipleCards(cards, count, generator))
        itemIds.push_back(card.Id);
    return itemIds;
}

}  // namespace features
