#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/equipment/IItem.h"

namespace features {

// The awaken screen's selection: the item being awakened and the items
// chosen to feed it, each once, in the order chosen. One for the whole run
// of the game; nothing of it is saved. Two items are the same when they are
// of one kind and share their collect id.
class AwakenEquipmentMaterialData {
public:
    void SetMainEquipment(std::shared_ptr<const IItem> item) { mainItem = std::move(item); }
    const std::shared_ptr<const IItem>& MainEquipment() const { return mainItem; }
    // Empties the materials; the main item stays.
    void Clear() { materials.clear(); }
    // Adds the item unless it is chosen already.
    void AddMaterial(std::shared_ptr<const IItem> item);
    // Removes the item when it is chosen.
    void RemoveMaterial(const IItem& item);
    bool IsMaterial(const IItem& item) const;
    const std::vector<std::shared_ptr<const IItem>>& GetMaterials() const { return materials; }
    std::size_t MaterialCount() const { return materials.size(); }

    // The extra awaken exp the soul links give for that much material exp
    // fed to an item of the kind.
    using SoulLinkAwakenBonus = std::function<int32_t(int32_t bonusExp, app::EnhanceItemType kind)>;

    // The exp of every material by the rule of the main item's kind, summed;
    // 0 without a main item or a logic of its kind. A sum past the 32-bit
    // range is clamped to it and logged.
    int32_t GetRawMaterialsExp(ItemLogics& logics) const;
    // The raw exp and the soul links' bonus for it.
    int32_t GetMaterialsExpWithSoulLink(ItemLogics& logics, const SoulLinkAwakenBonus& soulLink) const;
    // The main item's awaken progress with that much exp more; 0 without a
    // main item or a logic of its kind.
    float GetLevelProgress(ItemLogics& logics, int32_t bonusExp) const;
    float GetAwakenProgressWithMaterial(ItemLogics& logics) const;
    float GetAwakenProgressWithMaterialAndSoulLink(ItemLogics& logics, const SoulLinkAwakenBonus& soulLink) const;

private:
    std::shared_ptr<const IItem> mainItem;
    std::vector<std::shared_ptr<const IItem>> materials;
};

}  // namespace features
