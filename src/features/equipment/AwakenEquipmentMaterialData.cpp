/*
 * Keeps the items chosen to feed an awakening and works out the experience they give and the level
 * progress that results. Materials are matched by identity, so an item is added once at most. Both
 * the plain and the soul-link progress go through GetLevelProgress, differing only in the bonus
 * they pass. Without a main item, or a logic for its kind, the results are 0.
 */
#include "features/equipment/AwakenEquipmentMaterialData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/DLog.h"

namespace features {

namespace {

// Compares kind and collect id together, so two objects that describe the same item match, and
// equal ids of different kinds do not.
bool SameItem(const IItem& a, const IItem& b) {
    return a.EnhanceItemType() == b.EnhanceItemType() && a.collectID() == b.collectID();
}

// The sum as a 32-bit number: the nearest bound, logged, past the range.
int32_t ClampedExp(int64_t sum) {
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    // For example, 2147483000 + 1000 is 2147484000, which comes back as 2147483647.
    if (sum >= kLowest && sum <= kHighest) return static_cast<int32_t>(sum);
    core::DLog::LogError(fmt::format("Awaken exp {0} is past the 32-bit range and is clamped", sum));
    return static_cast<int32_t>(std::clamp(sum, kLowest, kHighest));
}

}  // namespace

void AwakenEquipmentMaterialData::AddMaterial(std::shared_ptr<const IItem> item) {
    // Null is dropped here because the searches dereference each entry without a test.
    if (item && !IsMaterial(*item)) materials.push_back(std::move(item));
}

void AwakenEquipmentMaterialData::RemoveMaterial(const IItem& item) {
    std::erase_if(materials, [&](const std::shared_ptr<const IItem>& chosen) { return SameItem(*chosen, item); });
}

bool AwakenEquipmentMaterialData::IsMaterial(const IItem& item) const {
    return std::any_of(materials.begin(), materials.end(),
                       [&](const std::shared_ptr<const IItem>& chosen) { return SameItem(*chosen, item); });
}

int32_t AwakenEquipmentMaterialData::GetRawMaterialsExp(ItemLogics& logics) const {
    IItemLogic* logic = mainItem ? logics.GetIItemLogic(mainItem->EnhanceItemType()) : nullptr;
    if (logic == nullptr) return 0;
    int64_t sum = 0;
    // The main item's logic rates all the materials, whatever their own kind. The sum is 64-bit so
    // that it cannot wrap before it is clamped.
    for (const std::shared_ptr<const IItem>& material : materials) sum += logic->GetEquipmentAwakenMaterialExp(*material);
    return ClampedExp(sum);
}

int32_t AwakenEquipmentMaterialData::GetMaterialsExpWithSoulLink(ItemLogics& logics,
                                                                 const SoulLinkAwakenBonus& soulLink) const {
    const int32_t raw = GetRawMaterialsExp(logics);
    if (!mainItem || !soulLink) return raw;
    // The bonus is worked out from the raw sum and added to it: raw 100 with a bonus of 20 gives
    // 120. Widening raw first keeps the addition from overflowing.
    return ClampedExp(int64_t{raw} + soulLink(raw, mainItem->EnhanceItemType()));
}

float AwakenEquipmentMaterialData::GetLevelProgress(ItemLogics& logics, int32_t bonusExp) const {
    IItemLogic* logic = mainItem ? logics.GetIItemLogic(mainItem->EnhanceItemType()) : nullptr;
    if (logic == nullptr) return 0.0f;
    // Progress counts from what the main item already has: 300 of its own plus 120 from materials
    // is rated as 420, at the item's own rarity and tier.
    const int32_t exp = ClampedExp(int64_t{mainItem->awakenExp()} + bonusExp);
    return logic->GetAwakenLvProgress(exp, mainItem->Rarity(), mainItem->Tier());
}

float AwakenEquipmentMaterialData::GetAwakenProgressWithMaterial(ItemLogics& logics) const {
    return GetLevelProgress(logics, GetRawMaterialsExp(logics));
}

float AwakenEquipmentMaterialData::GetAwakenProgressWithMaterialAndSoulLink(ItemLogics& logics,
                                                                            const SoulLinkAwakenBonus& soulLink) const {
    return GetLevelProgress(logics, GetMaterialsExpWithSoulLink(logics, soulLink));
}

}  // namespace features
