#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/collection/CosmeticGalleryItemData.h"
#include "config/economy/equipment/EquipmentVisualRows.h"
#include "config/enums/EquipmentEnums.h"
#include "core/Service.h"
#include "platform/ui/UiEvent.h"

namespace features {

// What the cosmetic gallery tries on the hero's preview while the player
// browses: the look tried on for each cosmetic type, the entry selected for
// each kind of entry, and the player's switches for showing a type's look.
// It lives as long as the application and nothing of it is saved.
class CosmeticGalleryPopupDataManager {
public:
    // The cosmetic types a look can be tried on for.
    static constexpr config::EquipmentType kCosmeticTypes[] = {
        config::EquipmentType::COSMETIC_WEAPON, config::EquipmentType::COSMETIC_HELMET,
        config::EquipmentType::COSMETIC_CHEST_ARMOR, config::EquipmentType::COSMETIC_WING};

    // Starts with nothing tried on and nothing selected.
    CosmeticGalleryPopupDataManager();

    // Takes off every tried-on look and clears every selection (not the
    // switches), then tells the listeners.
    void ResetEquipment();
    // Adds a change listener, called in the order added; the token removes it.
    uint64_t ListenOnChangeCosmetic(std::function<void()> action) { return onChangeEquipment.Add(std::move(action)); }
    void UnListenOnChangeCosmetic(uint64_t token) { onChangeEquipment.Remove(token); }
    // Tries every look of the entry on in its type's place (a set replaces
    // only the places it defines), selects the entry for its kind (a single
    // look clears the set's selection, a set clears every selection first),
    // then tells the listeners.
    void EquipCosmetic(const config::ICosmeticGalleryItemData& info);
    // Every kind of entry back to no selection.
    void ResetDictSelected();
    bool IsSelect(const config::ICosmeticGalleryItemData& info) const;
    // The look tried on for that type, or none.
    std::optional<config::EquipmentVisualAvailableInfo> GetEquipmentInfo(config::EquipmentType equipmentType) const;
    // Stores the switch under the type's name, then tells the listeners.
    void SetEnableVisual(config::EquipmentType equipmentType, bool isEnable);
    // The stored switch; without one, on, except for chest armour and helmets.
    bool IsEnableVisual(config::EquipmentType equipmentType) const;

private:
    void NotifyChange() { onChangeEquipment.Raise(); }

    std::map<std::string, bool> visualEnableData;
    std::map<config::EquipmentType, std::optional<config::EquipmentVisualAvailableInfo>> dict;
    // The entry selected for each kind, by identity; null for none.
    std::map<config::CosmeticGalleryItemType, const config::ICosmeticGalleryItemData*> selectedItemHashId;
    platform::ui::UiEvent<> onChangeEquipment;
};

// The application's try-on state; null before the managers are made.
inline std::shared_ptr<CosmeticGalleryPopupDataManager> GalleryTryOn() {
    return core::Service::Get<CosmeticGalleryPopupDataManager>();
}

}  // namespace features
