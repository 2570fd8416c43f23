/*
 * Fills the banner for one item, starts its animation and turns the end of that animation into a
 * call to whoever showed it. Show stores the callback before it plays anything, because End,
 * reached from the tween or directly, takes it from there.
 */
#include "dungeon/ui/death/DungeonPickupPopup.h"

#include <cstdint>
#include <string>
#include <utility>

#include "dungeon/ui/death/LinkedPart.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

// The item kinds whose icon keeps the height it was made with.
bool KeepsIconHeight(userdata::ItemType type) {
    using T = userdata::ItemType;
    return type == T::Equipment || type == T::Rune || type == T::Pet || type == T::CraftingMaterial;
}

}  // namespace

void DungeonPickupPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Hooked up once here and not in Show, where repeated banners would pile up calls to End.
    if (auto* play = LinkedPart<platform::tween::PlayTween>(PlayTween))
        play->AddOnFinished([this] { End(); });
    if (auto* icon = LinkedPart<platform::ui::Widget>(sp_icon)) originalHeight = static_cast<int>(icon->height);
}

void DungeonPickupPopup::Show(DungeonPickupParameters shown) {
    parameters = std::move(shown);
    // Made transparent before opening, so the former item's icon and texts do not show while the
    // new ones are filled in.
    if (auto* root = LinkedPart<platform::ui::Widget>(wg)) root->alpha = 0.0f;
    Open();
    if (parameters.itemInfo) Describe(*parameters.itemInfo);
    onFinish = parameters.onHide;
    if (auto* play = LinkedPart<platform::tween::PlayTween>(PlayTween)) {
        play->Play(true);
        return;
    }
    // Nothing to play: the banner ends at once, so the items after it still
    // come.
    End();
}

// Hiding comes before the callback, since a banner shown from the callback would otherwise be
// hidden again. Emptying onFinish means a second End without a Show in between calls nobody.
void DungeonPickupPopup::End() {
    Hide();
    // The callback may show the next banner, which replaces it: it runs from
    // a copy of its own.
    const std::function<void()> finished = std::exchange(onFinish, nullptr);
    if (finished) finished();
}

void DungeonPickupPopup::Describe(const userdata::ItemInfo& item) {
    using platform::ui::parts::SetSprite;
    using platform::ui::parts::SetText;
    const int32_t rarity = reward_cell::ItemRarity(item);
    SetText(lb_text, reward_cell::ItemName(item));
    SetSprite(sp_icon, reward_cell::ItemIconSprite(item));
    SetSprite(sp_rarity, reward_cell::RarityFrameSprite(rarity));
    // A quantity of 3 reads "x3"; 1 or less clears the label, which may still hold the former
    // item's count.
    SetText(lb_enhance, item.quantity > 1 ? "x" + std::to_string(item.quantity) : std::string());
    // The config is part of the test because the tier below is read through it; equipment without
    // one is shown like any other item.
    const bool equipment = item.type == userdata::ItemType::Equipment && item.EquipmentConfigId;
    SetText(lb_rarity, equipment ? reward_cell::RarityName(rarity) : std::string());
    SetText(lb_tier, equipment ? "T" + std::to_string(static_cast<int>(item.EquipmentConfigId->Tier)) : std::string());
    platform::ui::parts::SetShown(wg_tier, equipment);
    // Runs after SetSprite, so the recorded height has the last word for these kinds.
    if (auto* icon = LinkedPart<platform::ui::Widget>(sp_icon); icon && KeepsIconHeight(item.type))
        icon->height = static_cast<float>(originalHeight);
}

}  // namespace dungeon
