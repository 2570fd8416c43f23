/*
 * Fills one gift cell from an item: first the label's text and colour, then the icon's sprite,
 * size and position.
 */
#include "features/dailylogin/DailyGiftView.h"

#include <fmt/format.h>

#include <string>

#include "config/registry/ConfigManager.h"
#include "dungeon/ui/win/RewardCell.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/state/PlayState.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/ItemInfo.h"

namespace dailylogin {

namespace {

std::string GiftName(const userdata::ItemInfo& item) {
    using userdata::ItemType;
    // Random items are named through the config tables; without a config manager they fall through
    // to the bold amount below.
    if (item.type == ItemType::RandomEquipment || item.type == ItemType::RandomRune || item.type == ItemType::RandomPet)
        if (const auto configs = app::PlayState()->GetConfigManager()) return ui::random_card::CardNameOf(*configs, item);
    if (item.type == ItemType::CraftingMaterial) return dungeon::reward_cell::ItemName(item);
    return fmt::format("[b]{0}[/b]", helpers::Utils::NumberQuantityFormat(item.value));
}

}  // namespace

void ShowGift(const platform::engine::ObjectHandle& icon, const platform::engine::ObjectHandle& name,
              const userdata::ItemInfo& item, float iconBox, float iconLift) {
    std::string text = GiftName(item);
    // The label above shows the item's value, while this suffix counts copies: a quantity of 2
    // adds "(x2)", a quantity of 1 adds nothing.
    if (item.quantity > 1) text += fmt::format("(x{0})", item.quantity);
    platform::ui::parts::SetText(name, text);
    platform::ui::parts::SetTextColor(name, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    platform::ui::parts::SetSprite(icon, dungeon::reward_cell::ItemIconSprite(item));
    if (platform::engine::SceneObject* object = icon.Get()) {
        // The resize comes after the sprite is set, so it works on the widget as it shows this
        // item.
        if (auto* widget = object->GetComponent<platform::ui::Widget>()) widget->ResizeToHeight(iconBox);
        // The position is set, not added to, so drawing the same cell again does not lift the icon
        // further.
        object->GetTransform().SetLocalPosition({0.0f, iconLift, 0.0f});
    }
}

}  // namespace dailylogin
