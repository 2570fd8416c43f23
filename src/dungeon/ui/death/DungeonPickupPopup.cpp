#include "dungeon/ui/death/DungeonPickupPopup.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "dungeon/ui/death/LinkedPart.h"
#include "dungeon/ui/win/WinWidgets.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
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
    if (auto* play = LinkedPart<platform::tween::PlayTween>(PlayTween))
        play->AddOnFinished([this] { End(); });
    if (auto* icon = LinkedPart<platform::ui::Widget>(sp_icon)) originalHeight = static_cast<int>(icon->height);
}

void DungeonPickupPopup::Show(DungeonPickupParameters shown) {
    parameters = std::move(shown);
    if (auto* root = LinkedPart<platform::ui::Widget>(wg)) root->alpha = 0.0f;
    Open();
    if (parameters.itemInfo) Describe(*parameters.itemInfo);
    onFinish = [onHide = parameters.onHide] {
        if (onHide) onHide();
    };
    if (auto* play = LinkedPart<platform::tween::PlayTween>(PlayTween)) {
        play->Play(true);
        return;
    }
    // Nothing to play: the banner ends at once, so the items after it still
    // come.
    End();
}

void DungeonPickupPopup::End() {
    Hide();
    // The callback may show the next banner, which replaces it: it runs from
    // a copy of its own.
    const std::function<void()> finished = std::exchange(onFinish, [] {});
    finished();
}

void DungeonPickupPopup::Describe(const userdata::ItemInfo& item) {
    std::string kind = helpers::EnumToString(item.type);
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    win_widgets::SetText(lb_text, av::LocalizationText::GetString("ITEM_TYPE_" + kind, true));
    win_widgets::SetText(lb_enhance, item.quantity > 1 ? "x" + std::to_string(item.quantity) : std::string());
    const bool equipment = item.type == userdata::ItemType::Equipment && item.EquipmentConfigId;
    win_widgets::SetText(lb_rarity, equipment ? helpers::EnumToString(item.EquipmentConfigId->Rarity) : std::string());
    win_widgets::SetText(lb_tier, equipment ? std::to_string(static_cast<int>(item.EquipmentConfigId->Tier)) : std::string());
    SetShown(wg_tier, equipment);
    if (auto* icon = LinkedPart<platform::ui::Widget>(sp_icon); icon && KeepsIconHeight(item.type))
        icon->height = static_cast<float>(originalHeight);
}

}  // namespace dungeon
