/*
 * Reads the arena's reward rows and turns them into reward items. A standing is first mapped to a
 * row rank by ArenaRewardRank; the caller finds the rows, and ArenaSeasonItems or PromotionItems
 * lists what they pay. Season rewards split counts and configuration ids over two rows, while a
 * promotion row holds both.
 */
#include "config/dungeon/rewards/SeasonalRankRewards.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

using userdata::ArenaTier;
using userdata::ItemInfo;
using userdata::ItemType;

// An unknown tier name falls back to BRONZE, so a misspelt row counts among the BRONZE rows
// instead of stopping the load.
ArenaTier TierOf(const std::string& tier) { return helpers::EnumParseUtils::Parse(tier, ArenaTier::BRONZE); }

// A quantity of 0 or below adds nothing. The value is not checked, so an id of 0 with a quantity
// of 2 still gives an item.
void AddWhenAny(std::vector<ItemInfo>& items, ItemType type, int32_t value, int32_t quantity) {
    if (quantity > 0) items.push_back(ParseItemInfo2(type, value, quantity));
}

}  // namespace

const FieldTable<SeasonalRankRewardValue>& SeasonalRankRewardValue::JsonFields() {
    using S = SeasonalRankRewardValue;
    // Built on the first call and shared by later ones. The quoted texts are the names in the
    // data, so a member can be renamed freely but a text cannot.
    static const auto fields = FieldTable<S>("SeasonalRankRewardValue")
                                   .Field("tier", &S::tier)
                                   .Field("rank", &S::rank)
                                   .Field("cosmeticCard", &S::cosmeticCard)
                                   .Field("equipmentCard", &S::equipmentCard)
                                   .Field("runeCard", &S::runeCard)
                                   .Field("petCard", &S::petCard)
                                   .Field("crystal", &S::crystal)
                                   .Field("craftingMaterial", &S::craftingMaterial);
    return fields;
}

ArenaTier SeasonalRankRewardValue::GetRankTier() const { return TierOf(tier); }

const FieldTable<SeasonalRankRewardId>& SeasonalRankRewardId::JsonFields() {
    using S = SeasonalRankRewardId;
    // The card names match those of the value row, but here they hold configuration ids. There is
    // no crystal field because crystals are paid as a plain amount.
    static const auto fields = FieldTable<S>("SeasonalRankRewardId")
                                   .Field("cosmeticCard", &S::cosmeticCard)
                                   .Field("equipmentCard", &S::equipmentCard)
                                   .Field("runeCard", &S::runeCard)
                                   .Field("petCard", &S::petCard)
                                   .Field("craftingMaterial", &S::craftingMaterial)
                                   .Field("tier", &S::tier)
                                   .Field("rank", &S::rank);
    return fields;
}

ArenaTier SeasonalRankRewardId::GetRankTier() const { return TierOf(tier); }

const FieldTable<PromotionRankRewardValue>& PromotionRankRewardValue::JsonFields() {
    using S = PromotionRankRewardValue;
    static const auto fields = FieldTable<S>("PromotionRankRewardValue")
                                   .Field("tier", &S::tier)
                                   .Field("rank", &S::rank)
                                   .Field("RankID", &S::RankID)
                                   .Field("cosmeticID", &S::cosmeticID)
                                   .Field("cosmeticQ", &S::cosmeticQ)
                                   .Field("equipmentID", &S::equipmentID)
                                   .Field("equipmentQ", &S::equipmentQ)
                                   .Field("runeID", &S::runeID)
                                   .Field("runeQ", &S::runeQ)
                                   .Field("petID", &S::petID)
                                   .Field("petQ", &S::petQ)
                                   .Field("crystalID", &S::crystalID)
                                   .Field("MaterialID", &S::MaterialID)
                                   .Field("MaterialQ", &S::MaterialQ);
    return fields;
}

ArenaTier PromotionRankRewardValue::GetRankTier() const { return TierOf(tier); }

// Below CHAMPION the place is ignored. In CHAMPION the tests run from the smallest bound up, so
// their order matters: place 2 gives 2, place 7 gives 10, place 11 gives 50 and place 51 gives 51.
// A place of 0 or below comes back unchanged.
int32_t ArenaRewardRank(ArenaTier tier, int32_t place, int32_t division) {
    if (tier != ArenaTier::CHAMPION) return division;
    if (place <= 3) return place;
    if (place <= 10) return 10;
    if (place <= 50) return 50;
    return 51;
}

// Takes the id from one row and the count from the other: an equipmentCard id of 12 with a count
// of 3 becomes three of configuration 12. The rows are not compared, so the caller must pass two
// of the same tier and rank.
std::vector<ItemInfo> ArenaSeasonItems(const SeasonalRankRewardValue& value, const SeasonalRankRewardId& ids) {
    std::vector<ItemInfo> items;
    AddWhenAny(items, ItemType::RandomEquipment, ids.equipmentCard, value.equipmentCard);
    // Cosmetics use the same item type as equipment; the configuration id is what tells them
    // apart.
    AddWhenAny(items, ItemType::RandomEquipment, ids.cosmeticCard, value.cosmeticCard);
    AddWhenAny(items, ItemType::RandomRune, ids.runeCard, value.runeCard);
    AddWhenAny(items, ItemType::RandomPet, ids.petCard, value.petCard);
    AddWhenAny(items, ItemType::CraftingMaterial, ids.craftingMaterial, value.craftingMaterial);
    // The amount goes in as the value with a quantity of 1, so 200 crystals are value 200,
    // quantity 1. AddWhenAny does not fit, as it tests the quantity.
    if (value.crystal > 0) items.push_back(ParseItemInfo2(ItemType::Crystal, value.crystal, 1));
    return items;
}

std::vector<ItemInfo> PromotionItems(const PromotionRankRewardValue* row) {
    std::vector<ItemInfo> items;
    // A null row gives an empty list, so a caller can pass on a lookup that found nothing.
    if (!row) return items;
    AddWhenAny(items, ItemType::RandomEquipment, row->equipmentID, row->equipmentQ);
    AddWhenAny(items, ItemType::RandomEquipment, row->cosmeticID, row->cosmeticQ);
    AddWhenAny(items, ItemType::RandomRune, row->runeID, row->runeQ);
    AddWhenAny(items, ItemType::RandomPet, row->petID, row->petQ);
    AddWhenAny(items, ItemType::CraftingMaterial, row->MaterialID, row->MaterialQ);
    // Despite its name crystalID is the amount, so it is both the test and the value.
    if (row->crystalID > 0) items.push_back(ParseItemInfo2(ItemType::Crystal, row->crystalID, 1));
    return items;
}

}  // namespace config
