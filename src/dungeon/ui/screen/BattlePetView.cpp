/*
 * Fills the pet badge from a hero's pet list and mirrors its layout by screen side. OnSpawnMain
 * takes the first pet, switches the object on and then updates icon, frame and name label one by
 * one, so a missing widget skips only its own part. Hide switches the whole object off again.
 */
#include "dungeon/ui/screen/BattlePetView.h"

#include "battle/view/PetListComponent.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;

// Where the name label sits on each side of the screen.
constexpr platform::engine::Vector3 kLeftNamePosition{34.6f, 11.35f, 0.0f};
// Not an exact mirror of the left position: x goes from 34.6 to -33.4 and y from 11.35 to 11.0.
constexpr platform::engine::Vector3 kRightNamePosition{-33.4f, 11.0f, 0.0f};

// Null both when the handle has no object and when the object lacks a W, so callers need one
// check.
template <class W>
W* WidgetOf(const platform::engine::ObjectHandle& handle) {
    SceneObject* object = handle.Get();
    return object != nullptr ? object->GetComponent<W>() : nullptr;
}

}  // namespace

void BattlePetView::OnSpawnMain(const core::Entity& hero, bool isLeft) {
    const auto* pets = hero.GetComponent<battle::PetListComponent>();
    // Leaves before SetActive, so a badge already showing keeps its old pet and stays visible.
    if (pets == nullptr || pets->PetDatas().empty()) return;
    const userdata::PetConfigId& pet = pets->PetDatas().front().PetConfigId;
    Owner().SetActive(true);
    if (auto* icon = WidgetOf<platform::ui::Sprite>(sp_icon)) {
        // Without petLooks the icon keeps the sprite it had, but is still flipped for its side.
        if (petLooks) icon->spriteName = PetIconSprite(*petLooks, pet);
        icon->flip = isLeft ? platform::ui::Sprite::Flip::Nothing : platform::ui::Sprite::Flip::Horizontally;
    }
    if (auto* frame = WidgetOf<platform::ui::Sprite>(sp_rarity)) frame->spriteName = PetRaritySprite(pet.Rarity);
    if (auto* name = WidgetOf<platform::ui::Label>(lb_name)) {
        // Pivot and position change together: the left label is placed by its bottom left corner,
        // the right one by its bottom right.
        name->pivot = isLeft ? platform::ui::Pivot::BottomLeft : platform::ui::Pivot::BottomRight;
        name->Owner().GetTransform().SetLocalPosition(isLeft ? kLeftNamePosition : kRightNamePosition);
        name->text.clear();
    }
}

void BattlePetView::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
