#pragma once

#include <cstdint>

#include "config/economy/collection/CosmeticGalleryConfig.h"

namespace features {

// The gallery's main tabs and the sub-tabs of each; their value names are
// parts of the tabs' text keys.
enum class CosmeticGalleryTabType : int32_t { RECOMMEND = 0, SET = 1, WEAPON = 2, ARMOR = 3, WING = 4 };
enum class CosmeticGalleryRecommendTabType : int32_t { NEW = 0, POPULAR = 1 };
enum class CosmeticGallerySetSubTabType : int32_t { ALL = 0, EVENT = 1 };
enum class CosmeticGalleryWeaponSubTabType : int32_t { ULTIMATE = 0, LEGENDARY = 1, RARE = 2 };
enum class CosmeticGalleryArmorSubTabType : int32_t { HEAD = 0, BODY = 1 };
enum class CosmeticGalleryWingSubTabType : int32_t { ULTIMATE = 0, LEGENDARY = 1, RARE = 2 };

// The filters of the gallery's sub-tabs, each made with its sub-tab.

// NEW or POPULAR: entries of any kind whose row has that category.
class CosmeticGalleryRecommendValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryRecommendValidator(CosmeticGalleryRecommendTabType tabType) : _tabType(tabType) {}
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryRecommendTabType _tabType;
};

// Sets only: ALL of them, or those whose row has the EVENT category.
class CosmeticGallerySetValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGallerySetValidator(CosmeticGallerySetSubTabType tabType) : _tabType(tabType) {}
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGallerySetSubTabType _tabType;
};

// Weapons of the sub-tab's rarity.
class CosmeticGalleryWeaponValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryWeaponValidator(CosmeticGalleryWeaponSubTabType tabType) : _tabType(tabType) {}
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryWeaponSubTabType _tabType;
};

// HEAD: helmets; BODY: chest armours.
class CosmeticGalleryArmorValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryArmorValidator(CosmeticGalleryArmorSubTabType tabType) : _tabType(tabType) {}
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryArmorSubTabType _tabType;
};

// Wings of the sub-tab's rarity.
class CosmeticGalleryWingValidator final : public config::ICosmeticGalleryValidator {
public:
    explicit CosmeticGalleryWingValidator(CosmeticGalleryWingSubTabType tabType) : _tabType(tabType) {}
    bool IsValid(const config::ICosmeticGalleryItemData& info) const override;

private:
    CosmeticGalleryWingSubTabType _tabType;
};

// Higher rarity first, then by kind (sets first), then by the row's order.
class CosmeticGalleryDefaultComparer final : public config::ICosmeticGalleryComparer {
public:
    int Comparer(const config::ICosmeticGalleryItemData& a, const config::ICosmeticGalleryItemData& b) const override;
};

}  // namespace features
