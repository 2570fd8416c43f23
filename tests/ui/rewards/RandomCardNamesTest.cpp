/*
 * Checks how random reward cards are named: the card's text, wrapped in the colour of the lowest
 * rarity the card can give. The fixture maps small hand-written tables into a ConfigManager and
 * loads the texts, and each test asks CardNameOf for a card by item type and id. Unknown ids,
 * other item types and absent tables must give an empty name instead of failing. A separate test
 * leaves the fixture aside and walks the shipped equipment cards through every language.
 */
#include "ui/rewards/RandomCardNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/ConfigTables.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// Cards whose lowest rarity is not their first entry, one with a rarity it
// never gives, a reforge-rune card, and a pet card whose rarities do not read.
constexpr const char* kRunes = R"({"runes": {
    "1": {"id": 1, "types": ["OFFENSE=100"], "rarities": ["RARE=40", "DAMAGED=0", "MAGIC=60"]},
    "2": {"id": 2, "types": ["OFFENSE=50", "REFORGE_TIER=50"], "rarities": ["LEGENDARY=100"]}}})";
// The rarer entry comes first at equal weight, so taking the first entry or the heaviest one would
// not reliably give COMMON. The localizeName has no text on purpose.
constexpr const char* kEquipments = R"({"equipments": {
    "5": {"id": 5, "grades": ["1=100"], "rarities": ["RARE=50", "COMMON=50"], "types": ["WEAPON=100"],
          "visualCategory": "equipment", "localizeName": "ITEM_RANDOM_EQUIPMENT_UNNAMED"}}})";
// Card 1 lists its rarer and lighter entry first. Card 3 gives its rarity without the "=weight"
// part, which makes the entry unreadable.
constexpr const char* kPets = R"({"pets": {
    "1": {"id": 1, "grades": ["1=100"], "rarities": ["LEGENDARY=30", "RARE=70"], "localizeName": "ITEM_RANDOM_PET_1",
          "visualCategory": "pet_basic"},
    "3": {"id": 3, "grades": ["1=100"], "rarities": ["RARE"], "localizeName": "ITEM_RANDOM_PET_3",
          "visualCategory": "pet_basic"}}})";

class RandomCardNamesTest : public ::testing::Test {
protected:
    // The manager's loader finds nothing for any name, so the tables it holds are the ones mapped
    // here. Passing false gives a manager with no card table at all.
    std::shared_ptr<config::ConfigManager> Tables(bool withTables) {
        auto configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        if (withTables) {
            configs->MapConfig<config::RandomRuneConfig>(kRunes);
            configs->MapConfig<config::JsonRandomEquipmentConfig>(kEquipments);
            configs->MapConfig<config::RandomPetConfig>(kPets);
        }
        return configs;
    }

    // The item's value carries the card's id, which is what CardNameOf looks up.
    static userdata::ItemInfo Item(ItemType type, int32_t value) {
        userdata::ItemInfo item;
        item.type = type;
        item.value = value;
        return item;
    }

    // Keeps the texts loaded for the length of each test; without them names would come out as
    // their keys.
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
};

// Rune card 1 shows the rule: DAMAGED is the lowest rarity listed, but its weight is 0, so it is
// passed over, and MAGIC at 60 wins over RARE at 40 by rank, not by weight. Rune card 2 can give a
// REFORGE_TIER rune, which changes its name to an ore rune card. Pet card 1 takes the colour of
// RARE, although LEGENDARY stands first.
TEST_F(RandomCardNamesTest, EachCardIsNamedInTheColourOfItsLowestRarityItCanGive) {
    auto configs = Tables(true);
    struct Case {
        ItemType type;
        int32_t id;
        std::string name;
    };
    const std::vector<Case> cases = {
        {ItemType::RandomRune, 1, "[34D399]Magic rune card[-]"},
        {ItemType::RandomRune, 2, "[F59E0B]Legendary ore rune card[-]"},
        // A name without a text shows its key.
        {ItemType::RandomEquipment, 5, "[F9FAFB]ITEM_RANDOM_EQUIPMENT_UNNAMED[-]"},
        {ItemType::RandomPet, 1, "[60A5FA]Pet egg[-]"},
        // Rarities that do not read leave the name uncoloured.
        {ItemType::RandomPet, 3, "Legendary pet egg"},
        {ItemType::RandomRune, -1, ""},
        {ItemType::RandomEquipment, -1, ""},
        {ItemType::RandomPet, -1, ""},
        {ItemType::RandomRune, 7, ""},
        {ItemType::RandomEquipment, 7, ""},
        {ItemType::RandomPet, 7, ""},
        {ItemType::Soul, 1, ""},
    };
    for (const Case& c : cases) {
        // Folds type and id into one number, so a failed row can be told from the trace.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.id);
        EXPECT_EQ(ui::random_card::CardNameOf(*configs, Item(c.type, c.id)), c.name);
    }
}

// The same kinds of card as above, now with no table to look in: the lookup has to return an empty
// name and not rely on the table being there.
TEST_F(RandomCardNamesTest, WithoutTheTablesNoCardIsNamed) {
    auto configs = Tables(false);
    for (const ItemType type : {ItemType::RandomRune, ItemType::RandomEquipment, ItemType::RandomPet})
        EXPECT_EQ(ui::random_card::CardNameOf(*configs, Item(type, 1)), "") << static_cast<int>(type);
}

// Reward screens name a random equipment card by its text: every shipped
// card has one in every language.
TEST(ShippedRandomEquipmentCards, EveryCardIsNamedInEveryLanguage) {
    const std::filesystem::path content = test_support::ShippedContentFolder();
    const av::TermTable terms = av::TermTable::Load(content / "i18n");
    // Without a language the loops below would check nothing and the test would pass; the same
    // goes for an empty card list.
    ASSERT_FALSE(terms.Languages().empty());
    std::ifstream in(content / "config/JsonRandomEquipmentConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    const platform::json::Json cards = platform::json::Parse(text.str()).at("equipments");
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
        const std::string key = card.at("localizeName").get<std::string>();
        for (std::size_t language = 0; language < terms.Languages().size(); ++language) {
            const std::string* name = terms.Text(language, key);
            // A text that is present but empty counts as missing too, since the reward screen
            // would show a card with no name.
            EXPECT_TRUE(name != nullptr && !name->empty()) << key << " in " << terms.Languages()[language].name;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
