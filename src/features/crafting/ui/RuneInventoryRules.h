#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"
#include "userdata/CollectDataRules.h"

namespace features {

// The rune grids' tabs: one per equippable kind, all four, the reforge
// runes ("ore"), and the rune manager's two main tabs.
enum class RuneInventoryTabType : int32_t {
    OFFENSE = 0,
    DEFENSE = 1,
    SURVIVAL = 2,
    TACTIC = 3,
    ALL_EQUIPPABLE_RUNE = 10,
    RUNE = 100,
    ORE = 200,
};

constexpr auto EnumNames(RuneInventoryTabType) {
    using E = RuneInventoryTabType;
    return helpers::MakeEnumNames<E>("RuneInventoryTabType", {
        {E::OFFENSE, "OFFENSE"},
        {E::DEFENSE, "DEFENSE"},
        {E::SURVIVAL, "SURVIVAL"},
        {E::TACTIC, "TACTIC"},
        {E::ALL_EQUIPPABLE_RUNE, "ALL_EQUIPPABLE_RUNE"},
        {E::RUNE, "RUNE"},
        {E::ORE, "ORE"},
    });
}

// The rune stacks a tab lists: a count above 0 and a kind of the tab (one
// kind for a kind's tab, the four equippable kinds for ALL_EQUIPPABLE_RUNE
// and RUNE, the six reforge kinds for ORE). FORGE stacks fit no tab.
class GetRuneWithTypeRule final : public userdata::IGetCollectDataRule {
public:
    explicit GetRuneWithTypeRule(RuneInventoryTabType type) : type(type) {}
    bool IsSuitableConditions(const userdata::ICollectData& item) const override;

private:
    RuneInventoryTabType type;
};

// The higher rarity first; equal rarities tie.
class RuneComparer final : public userdata::CollectDataComparer {
protected:
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override;
};

// The larger of rarity − 10 × kind + 1000 (enum values) first: the
// equippable kinds in kind order, each from its highest rarity down; the
// reforge kinds, one apart, mix with the rarities and may tie.
class MixedRuneComparer final : public userdata::CollectDataComparer {
public:
    static int32_t Key(const userdata::ICollectData& item);

protected:
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override;
};

}  // namespace features
