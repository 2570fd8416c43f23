/*
 * Shows a picked-up piece of equipment by setting the sprite names of its background and icon.
 */
#include "dungeon/ui/screen/PickupItemView.h"

#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

// Gives null both for an unresolved link and for an object without a Sprite; Show then skips that
// part.
platform::ui::Sprite* SpriteOf(const platform::engine::ObjectHandle& handle) {
    platform::engine::SceneObject* object = handle.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Sprite>() : nullptr;
}

}  // namespace

void PickupItemView::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    // The display is already active here, so an item of another kind, or equipment without its
    // config id, appears with the earlier sprites.
    if (itemInfo.type != userdata::ItemType::Equipment || !itemInfo.EquipmentConfigId) return;
    const userdata::EquipmentConfigId& piece = *itemInfo.EquipmentConfigId;
    if (auto* background = SpriteOf(sp_bg)) background->spriteName = EquipmentRaritySprite(piece.Rarity);
    if (auto* icon = SpriteOf(sp_icon); icon != nullptr && equipmentLooks)
        icon->spriteName = EquipmentIconSprite(*equipmentLooks, piece, heroGroupId, heroSubId);
}

void PickupItemView::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
