/*
 * Turns each kind of roll into its queue text and its seed offset. Enum parts enter the text by
 * name but the offset by numeric value, so renaming an enumerator changes the saved key and
 * renumbering one changes the first seed.
 */
#include "services/state/RandomSeedKeys.h"

#include "helpers/EnumNames.h"

namespace app {

namespace {

template <class E>
int64_t ValueOf(E value) {
    return static_cast<int64_t>(value);
}

}  // namespace

std::string CraftRandomSeedKey::GetKey() const {
    return helpers::EnumToString(type) + "_" + helpers::EnumToString(rarity);
}

// Rarity value 2 and type value 1 give 2 * 5 + 1 * 100 + 100 = 210.
int64_t CraftRandomSeedKey::RandomSeedInitBonusValue() const { return ValueOf(rarity) * 5 + ValueOf(type) * 100 + 100; }

std::string ShopTreasureRandomSeedKey::GetKey() const {
    return helpers::EnumToString(type) + "_" + std::to_string(quantity);
}

int64_t ShopTreasureRandomSeedKey::RandomSeedInitBonusValue() const {
    // Widened before the multiplication, so a large quantity cannot overflow 32 bits.
    return int64_t{quantity} * 5 + ValueOf(type) * 100 + 100;
}

std::string ReforeRandomSeedkey::GetKey() const {
    return helpers::EnumToString(runeType) + "_" + std::to_string(equipmentCollectId);
}

int64_t ReforeRandomSeedkey::RandomSeedInitBonusValue() const {
    // Equipment 12 with rune value 3 gives 3 + 600 + 100 = 703.
    return ValueOf(runeType) + int64_t{equipmentCollectId} * 50 + 100;
}

std::string SalvageItemRandomSeedKey::GetKey() const {
    return helpers::EnumToString(kind) + "_" + std::to_string(collectId);
}

int64_t SalvageItemRandomSeedKey::RandomSeedInitBonusValue() const {
    return ValueOf(kind) * 100 + int64_t{collectId} * 10 + 100;
}

std::string RewardRandomSeedKey::GetKey() const { return std::to_string(id); }

int64_t RewardRandomSeedKey::RandomSeedInitBonusValue() const { return int64_t{id} * 100 + 100; }

}  // namespace app
