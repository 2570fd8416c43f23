#pragma once

#include <cstddef>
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

private:
    std::shared_ptr<const IItem> mainItem;
    std::vector<std::shared_ptr<const IItem>> materials;
};

}  // namespace features
