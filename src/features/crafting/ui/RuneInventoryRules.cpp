/*
 * Decides which rune stacks a tab lists and how they are ordered: the rule filters by count and
 * kind, and the comparers rank what is left. Items that are not runes are refused by the rule and
 * rank as 0 in the comparers.
 */
#include "features/crafting/ui/RuneInventoryRules.h"

#include "config/economy/runes/RuneUtils.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

namespace {

using userdata::RuneType;

bool Fits(RuneInventoryTabType tab, RuneType type) {
    switch (tab) {
        case RuneInventoryTabType::OFFENSE: return type == RuneType::OFFENSE;
        case RuneInventoryTabType::DEFENSE: return type == RuneType::DEFENSE;
        case RuneInventoryTabType::SURVIVAL: return type == RuneType::SURVIVAL;
        case RuneInventoryTabType::TACTIC: return type == RuneType::TACTIC;
        case RuneInventoryTabType::ALL_EQUIPPABLE_RUNE:
        case RuneInventoryTabType::RUNE: return config::RuneUtils::IsEquippableRune(type);
        case RuneInventoryTabType::ORE: return userdata::RuneTypeExtends::IsReforgeRune(type);
    }
    return false;
}

// Puts the larger value first, and compares instead of subtracting so that no pair of values can
// overflow.
int Descending(int32_t x, int32_t y) { return x > y ? -1 : (x < y ? 1 : 0); }

int32_t RarityOf(const userdata::ICollectData& item) {
    const userdata::Rune* rune = item.AsRune();
    return rune ? static_cast<int32_t>(rune->rarity) : 0;
}

}  // namespace

bool GetRuneWithTypeRule::IsSuitableConditions(const userdata::ICollectData& item) const {
    const userdata::Rune* rune = item.AsRune();
    return rune != nullptr && rune->count() > 0 && Fits(type, rune->type);
}

int RuneComparer::onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const {
    return Descending(RarityOf(x), RarityOf(y));
}

int32_t MixedRuneComparer::Key(const userdata::ICollectData& item) {
    const userdata::Rune* rune = item.AsRune();
    if (rune == nullptr) return 0;
    // For a kind of value 2, rarity 3 gives 3 - 20 + 1000 = 983, which sorts after the 993 of kind
    // 1 at the same rarity. Kinds stay apart only while rarities span less than 10.
    return static_cast<int32_t>(rune->rarity) - 10 * static_cast<int32_t>(rune->type) + 1000;
}

int MixedRuneComparer::onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const {
    return Descending(Key(x), Key(y));
}

}  // namespace features
