/*
 * Defines the gallery's tabs, the names of their values, and the filter and ordering classes
 * behind the lists. A sub-tab value is handed to its validator's constructor and kept there;
 * IsValid then answers for one entry at a time from that value and the entry alone. The comparer
 * holds no state. The EnumNames overloads give each enumeration its text names, so an enumerator
 * and its string have to be changed together.
 */
#pragma once

#include <cstdint>

#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "helpers/EnumNames.h"

namespace features {

// The gallery's main tabs and the sub-tabs of each; their value names are
// parts of the tabs' text keys.
enum class CosmeticGalleryTabType : int32_t { RECOMMEND = 0, SET = 1, WEAPON = 2, ARMOR = 3, WING = 4 };
// NEW is the value the validator tests for; anything else is treated as POPULAR.
enum class CosmeticGalleryRecommendTabType : int32_t { NEW = 0, POPULAR = 1 };
// ALL is the value the validator tests for; anything else asks for the EVENT category.
enum class CosmeticGallerySetSubTabType : int32_t { ALL = 0, EVENT = 1 };
// The numbers matter: the validator casts them to int32_t and a switch turns 0 into ultimate, 1
// into legendary and the rest into rare. Renumbering here means changing that switch too.
enum class CosmeticGalleryWeaponSubTabType : int32_t { ULTIMATE = 0, LEGENDARY = 1, RARE = 2 };
// HEAD is the value the validator tests for; anything else lists chest armours.
enum class CosmeticGalleryArmorSubTabType : int32_t { HEAD = 0, BODY = 1 };
// Must keep the same numbers as the weapon sub-tabs, because both go through the same switch.
enum class CosmeticGalleryWingSubTabType : int32_t { ULTIMATE = 0, LEGENDARY = 1, RARE = 2 };

// The parameter has no name because only its type matters: it picks the overload for the
// enumeration. A new tab needs its pair added to this list.
constexpr auto EnumNames(CosmeticGalleryTabType) {
    using E = CosmeticGalleryTabType;
    return helpers::MakeEnumNames<E>("CosmeticGalleryTabType", {{E::RECOMMEND, "RECOMMEND"},
                                                                 {E::SET, "SET"},
                                                                 {E::WEAPON, "WEAPON"},
                                                                 {E::ARMOR, "ARMOR"},
                                                                 {E::WING, "WING"}});
}
constexpr auto EnumNames(CosmeticGalleryRecommendTabType) {
    using E = CosmeticGalleryRecommendTabType;
    return helpers::MakeEnumNames<E>("CosmeticGalleryRecommendTabType", {{E::NEW, "NEW"}, {E::POPULAR, "POPULAR"}});
}
constexpr auto EnumNames(CosmeticGallerySetSubTabType) {
    using E = CosmeticGallerySetSubTabType;
    return helpers::MakeEnumNames<E>("CosmeticGallerySetSubTabType", {{E::ALL, "ALL"}, {E::EVENT, "EVENT"}});
}
constexpr auto EnumNames(CosmeticGalleryWeaponSubTabType) {
    using E = CosmeticGalleryWeaponSubTabType;
    return helpers::MakeEnumNames<E>("CosmeticGalleryWeaponSubTabType",
                                     {{E::ULTIMATE, "ULTIMATE"}, {E::LEGENDARY, "LEGENDARY"}, {E::RARE, "RARE"}});
}
constexpr auto EnumNames(CosmeticGalleryArmorSubTabType) {
    using E = CosmeticGalleryArmorSubTabType;
    return helpers::MakeEnumNames<E>("CosmeticGalleryArmorSubTabType", {{E::HEAD, "HEAD"}, {E::BODY, "BODY"}});
}
constexpr auto EnumNames(CosmeticGalleryWingSubTabType) {
    using E = CosmeticGalleryWingSubTabType;
    return helpers::MakeEnumNames<E>("CosmeticGalleryWingSubTabType",
                                     {{E::ULTIMATE, "ULTIMATE"}, {E::LEGENDARY, "LEGENDARY"}, {E::RARE, "RARE"}});
}

// The filters of the gallery's sub-tabs, each made with its sub-tab.

// NEW or POPULAR: entries of any kind whose row has that category.
class CosmeticGalleryRecommendValidator final : public config::ICosmeticGalleryValidator {
public:
    // The sub-tab is fixed at construction, so switching sub-tabs takes another validator.
    explicit CosmeticGalleryRecommendValidator(CosmeticGalleryRecommendTabType tabType) : _tabType(tabType) {}
    // Looks only at the row's category and not at the kind, so a set and a weapon can stand in the
    // same list.
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryRecommendTabType _tabType;
};

// Sets only: ALL of them, or those whose row has the EVENT category.
class CosmeticGallerySetValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGallerySetValidator(CosmeticGallerySetSubTabType tabType) : _tabType(tabType) {}
    // The kind is tested first, so a weapon with the EVENT category is still refused.
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGallerySetSubTabType _tabType;
};

// Weapons of the sub-tab's rarity.
class CosmeticGalleryWeaponValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryWeaponValidator(CosmeticGalleryWeaponSubTabType tabType) : _tabType(tabType) {}
    // Both kind and rarity must match: on sub-tab 1 a legendary weapon passes, while a legendary
    // wing does not.
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryWeaponSubTabType _tabType;
};

// HEAD: helmets; BODY: chest armours.
class CosmeticGalleryArmorValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryArmorValidator(CosmeticGalleryArmorSubTabType tabType) : _tabType(tabType) {}
    // Rarity plays no part here, so each of the two sub-tabs lists its kind in every rarity.
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryArmorSubTabType _tabType;
};

// Wings of the sub-tab's rarity.
class CosmeticGalleryWingValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryWingValidator(CosmeticGalleryWingSubTabType tabType) : _tabType(tabType) {}
    // Same test as for weapons, with the wing kind in place of the weapon kind.
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryWingSubTabType _tabType;
};

// Higher rarity first, then by kind (sets first), then by the row's order.
class CosmeticGalleryDefaultComparer final : public config::ICosmeticGalleryComparer {
public:
    // Negative when a goes before b, positive when it goes after, and 0 when rarity, kind and row
    // order are all equal.
    int Comparer(const config::ICosmeticGalleryItemData& a, const config::ICosmeticGalleryItemData& b) const override;
};

}  // namespace features
