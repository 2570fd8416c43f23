/*
 * Checks how flash sale rate-ups turn a hero's state into item weights and then into a draw. Each
 * test builds a RateUps, sets up its hero, and has a JSON sale parsed where it needs one.
 * Conditions read the hero through the shared readings object, Build turns the winning row into
 * rate-ups, WeightedCards adds them to the item rates, and DrawSaleItems picks from the weighted
 * items. The hero must be set up before conditions are evaluated or rate-ups built, because the
 * results reflect its state at that moment.
 */
#include "features/shop/FlashSaleRateUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "helpers/CardAttributor.h"
#include "platform/engine/Random.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::FlashSaleRateUpConditionType;
using config::Rarity;
using features::FlashSaleRateUps;

// Tables holding nothing but the flash sale given.
class RateUps {
public:
    // The loader answers nullopt for every table name, so a table has content here only once Sale
    // maps one.
    RateUps() : tables(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0") {
        // AddPiece writes through GetInventoryData, so the inventory has to be in place before a
        // test adds equipment.
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    }

    // Both arguments are JSON objects pasted in as they are, so "{}" gives a sale without
    // conditions. The reference points into the table held by this object: a later call replaces
    // that table, so don't use an earlier reference after it.
    const config::FlashSaleEventConfig& Sale(const std::string& conditions, const std::string& items) {
        tables.MapConfig<config::FlashSaleEventConfig>(R"({"info": {}, "conditions": )" + conditions +
                                                       R"(, "items": )" + items + "}");
        table = tables.GetConfig<config::FlashSaleEventConfig>();
        return *table;
    }
    void AddPiece(EquipmentType type, Rarity rarity) {
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = type;
        piece.Rarity = rarity;
        hero.GetInventoryData()->AddNewEquipment(piece);
    }

    config::ConfigManager tables;
    // Keeps the parsed sale alive for the reference that Sale returns.
    std::shared_ptr<const config::FlashSaleEventConfig> table;
    userdata::MainCharacterData hero;
    // Built from hero and tables, so it must stay declared below them: members are initialised in
    // declaration order.
    features::FlashSaleHeroReadings readings{hero, tables};
};

// Builds the items object keyed by product id. A rate of 0 is written out like the others, which
// lets a test list an item that must not be drawn.
std::string Items(const std::vector<std::pair<int, double>>& rates) {
    std::string json = "{";
    for (const auto& [id, rate] : rates) {
        // The text is longer than the opening brace once an item has been written, so the comma
        // goes before every item but the first.
        if (json.size() > 1) json += ", ";
        // The raw string runs over a line break, which JSON accepts as whitespace between members.
        json += "\"" + std::to_string(id) + R"(": {"productId": )" + std::to_string(id) + R"(, "price": 1, "currency": "Cash",
            "sku": "flashsale_)" + std::to_string(id) + R"(", "name": "N", "enable": true, "rate": )" + std::to_string(rate) + "}";
    }
    return json + "}";
}

TEST(FlashSaleRateUpTest, EachConditionComparesItsQuantityWithItsThreshold) {
    using T = FlashSaleRateUpConditionType;
    struct Case {
        T type;
        // The two directions treat equality differently. LESS_THAN is strict: 100 souls meet 101
        // but not 100. MORE_THAN is already met at the threshold: two legendary pieces meet 2 but
        // not 3, and level 0 meets 0.
        int32_t threshold;
        bool met;
    };
    // The hero: 100 souls, 50 crystals, two legendary pieces (a cosmetic
    // legendary and an ultimate piece do not count), and, without the hero
    // and mastery tables, level 0 and no mastery.
    const Case cases[] = {
        {T::SOUL_LESS_THAN, 101, true},       {T::SOUL_LESS_THAN, 100, false},
        {T::CRYSTAL_LESS_THAN, 51, true},     {T::CRYSTAL_LESS_THAN, 50, false},
        {T::LEGENDARY_EQUIPMENT_LESS_THAN, 3, true}, {T::LEGENDARY_EQUIPMENT_LESS_THAN, 2, false},
        {T::LEGENDARY_EQUIPMENT_MORE_THAN, 2, true}, {T::LEGENDARY_EQUIPMENT_MORE_THAN, 3, false},
        {T::LEVEL_LESS_THAN, 1, true},        {T::LEVEL_LESS_THAN, 0, false},
        {T::LEVEL_MORE_THAN, 0, true},        {T::LEVEL_MORE_THAN, 1, false},
        {T::MASTERY_LESS_THAN, 1, true},      {T::MASTERY_MORE_THAN, 0, true},
        {T::MASTERY_MORE_THAN, 1, false},
    };
    RateUps sale;
    sale.hero.SetSoul(100, "test");
    sale.hero.SetCrystal(50, "test");
    sale.AddPiece(EquipmentType::WEAPON, Rarity::LEGENDARY);
    sale.AddPiece(EquipmentType::RING, Rarity::LEGENDARY);
    sale.AddPiece(EquipmentType::COSMETIC_WING, Rarity::LEGENDARY);
    sale.AddPiece(EquipmentType::WEAPON, Rarity::ULTIMATE);
    // A rare piece stays out of the legendary count as well, which remains two.
    sale.AddPiece(EquipmentType::WEAPON, Rarity::RARE);
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.type) + " " + std::to_string(c.threshold));
        EXPECT_EQ(features::AbsFlashSaleRateUpCondition::Create(c.type, sale.readings, c.threshold)->IsMeetCondition(), c.met);
    }
}

TEST(FlashSaleRateUpTest, OnlyTheFirstEnabledRowTheHeroMeetsRaisesItsItems) {
    RateUps sale;
    sale.hero.SetSoul(100, "test");
    const auto& table = sale.Sale(R"({
        "1": {"id": 1, "conditionType": "SOUL_LESS_THAN", "conditionValue": 50, "itemIdBonusRate": [1], "bonusRate": 0.5, "enable": true},
        "2": {"id": 2, "conditionType": "NO_SUCH_TYPE", "conditionValue": 0, "itemIdBonusRate": [1], "bonusRate": 0.5, "enable": true},
        "3": {"id": 3, "conditionType": "SOUL_LESS_THAN", "conditionValue": 500, "itemIdBonusRate": [1], "bonusRate": 0.5, "enable": false},
        "4": {"id": 4, "conditionType": "CRYSTAL_LESS_THAN", "conditionValue": 10, "itemIdBonusRate": [2, 3, 2], "bonusRate": 0.25, "enable": true},
        "5": {"id": 5, "conditionType": "SOUL_LESS_THAN", "conditionValue": 500, "itemIdBonusRate": [4], "bonusRate": 1, "enable": true}})",
                                  Items({{1, 1}, {2, 1}, {3, 0}, {4, 1}}));
    // With 100 souls, row 1 fails (100 is not below 50), row 2 has an unknown type and row 3 is
    // disabled. Row 4 holds because the hero's crystals were never raised. Row 5 would hold too
    // but comes later, so item 4 gets no bonus.
    const auto rateUps = FlashSaleRateUps::Build(table, sale.readings);
    // One entry per listed id, repeats included: [2, 3, 2] gives three.
    ASSERT_EQ(rateUps.size(), 3u);
    for (const auto& rateUp : rateUps) {
        EXPECT_FLOAT_EQ(rateUp.bonusRate, 0.25f);
        EXPECT_EQ(rateUp.source, FlashSaleRateUpConditionType::CRYSTAL_LESS_THAN);
    }
    // Item 2 is raised twice; item 3 of rate 0 stays out though raised.
    const auto cards = FlashSaleRateUps::WeightedCards(table, rateUps);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].Id, 1);
    EXPECT_EQ(cards[0].AttributionRate, 10000);
    EXPECT_EQ(cards[1].Id, 2);
    // Bonuses add up rather than compound: 1 + 0.25 + 0.25 = 1.5, which is 15000 at 10000 per unit
    // of rate. Compounding would give 15625.
    EXPECT_EQ(cards[1].AttributionRate, 15000);
    EXPECT_EQ(cards[2].Id, 4);
}

TEST(FlashSaleRateUpTest, ASaleDrawsSixDistinctItemsOrAllItHasWhenFewer) {
    RateUps sale;
    std::vector<std::pair<int, double>> rates;
    // Items 1 to 8 get rates 0.1 to 0.8 and item 9 gets 0, leaving eight candidates for six
    // places.
    for (int id = 1; id <= 9; ++id) rates.push_back({id, id == 9 ? 0.0 : 0.1 * id});
    const auto& table = sale.Sale("{}", Items(rates));
    for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        platform::engine::Random generator(seed);
        const auto drawn = FlashSaleRateUps::DrawSaleItems(table, {}, generator);
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), 6u);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 9), 0);
        // A second generator with the same seed must repeat the draw, order included.
        platform::engine::Random again(seed);
        EXPECT_EQ(FlashSaleRateUps::DrawSaleItems(table, {}, again), drawn);
    }
    // Two items can be drawn here, fewer than six, so the draw has to stop at two instead of
    // looking for more.
    const auto& small = sale.Sale("{}", Items({{1, 1}, {2, 1}, {3, 0}}));
    platform::engine::Random generator(7);
    const auto drawn = FlashSaleRateUps::DrawSaleItems(small, {}, generator);
    EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()), (std::set<int32_t>{1, 2}));
}

}  // namespace GAME_FILE_LOCAL
