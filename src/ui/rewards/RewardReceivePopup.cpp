/*
 * Drives one popup with two layouts, one for a received item and one for an opened skill or game
 * mode. Each show method goes through ShowLayout, which activates the popup, picks the layout and
 * stores the close callback; it then fills its parts and plays the tween. A tap and the back key
 * both end in HidePopup, which hides first and calls back afterwards. Icons may need more work: a
 * received item's icon is redrawn, and an announced icon may move to another atlas.
 */
#include "ui/rewards/RewardReceivePopup.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "userdata/records/ItemInfo.h"


namespace ui {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::WidgetOf;

using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;

void ResizeToWidth(const platform::engine::ObjectHandle& part, float width) {
    platform::ui::Widget* widget = WidgetOf(part);
    if (widget == nullptr) return;
    const auto native = widget->NativeSize();
    widget->width = width;
    // The height follows the native proportions: 200 by 150 at width 100 becomes 75 high. Without
    // a native width the old height stays, which avoids a division by zero.
    if (native.x > 0.0f) widget->height = native.y * width / native.x;
}

void ResizeToHeight(const platform::engine::ObjectHandle& part, float height) {
    if (platform::ui::Widget* widget = WidgetOf(part)) widget->ResizeToHeight(height);
}

void MakePixelPerfect(const platform::engine::ObjectHandle& part) {
    if (platform::ui::Widget* widget = WidgetOf(part)) widget->MakePixelPerfect();
}

// The handle is taken by value because the routine goes on after its caller has returned.
core::Routine RedrawNextFrame(platform::engine::ObjectHandle icon) {
    if (auto* object = icon.Get()) object->SetActive(false);
    co_await core::WaitEndOfFrame{};
    // Looked up again, not kept across the wait, since the object may be gone by then.
    if (auto* object = icon.Get()) object->SetActive(true);
}

}  // namespace

void RewardReceivePopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_mask, [this] { HidePopup(); });
}

void RewardReceivePopup::ShowLayout(bool itemLayout, std::function<void()> hidden) {
    Owner().SetActive(true);
    SetShown(wgSkillUnlock, !itemLayout);
    SetShown(wgItemReward, itemLayout);
    // Replaces the callback of an earlier show; one that has not run by then is dropped.
    onHide = std::move(hidden);
}

void RewardReceivePopup::Show(const RewardItem& itemInfo, std::function<void()> hidden) {
    ShowLayout(true, std::move(hidden));
    SetSprite(sp_bg, "bg_7");
    // An empty item still opens the layout, but the cell is left untouched.
    if (itemInfo) UpdateData(*itemInfo);
    platform::ui::parts::PlayForward(PlayTween);
}

void RewardReceivePopup::UpdateData(const userdata::ItemInfo& itemInfo) {
    // The popup lends its own handles to the shared cell code, with the description label standing
    // in for the name label.
    dungeon::RewardCellParts cell;
    cell.sp_rarity = sp_quality;
    cell.sp_icon = sp_icon;
    cell.lb_name = lb_desc;
    cell.lb_tier = lb_tier;
    cell.wg_tier = wg_tier;
    cell.ShowReward(itemInfo);
    // A value above zero counts as the amount, otherwise the quantity does: value 0 with quantity
    // 3 shows x3, and an amount of 1 adds no suffix.
    const int32_t amount = itemInfo.value > 0 ? itemInfo.value : itemInfo.quantity;
    // Has to follow ShowReward, which was given the same label, so that the text with the amount
    // is the one that stays. Equipment is left out and keeps what ShowReward wrote.
    if (itemInfo.type != userdata::ItemType::Equipment && amount > 1)
        SetText(lb_desc, fmt::format("{0} x{1}", dungeon::reward_cell::ItemName(itemInfo), amount));
    MakePixelPerfect(sp_icon);
    ForceUpdateIcon();
}

void RewardReceivePopup::ForceUpdateIcon() { core::KRELCoroutiner::StartCoroutine(RedrawNextFrame(sp_icon), true); }

void RewardReceivePopup::ShowUnlockSkill(const UnlockedSkill& skill, std::function<void()> hidden) {
    ShowLayout(false, std::move(hidden));
    // The announcement of a game mode uses this same background part, so each announcement sets it
    // anew.
    SetSprite(bg_iconSkill, "empty");
    SetAnnouncedIcon(skill.icon);
    ResizeToWidth(sp_iconSkill, kSkillIconWidth);
    SetText(lb_desc, av::LocalizedFormat("REWARD_NOTIFY_UNLOCK_SKILL", "[" + skill.categoryName + "]" + skill.name));
    platform::ui::parts::PlayForward(PlayTween);
}

void RewardReceivePopup::NofityUnlockBloodyTower(const ShowNotifyUnlockNewFeatureParameter& parameter) {
    // The parameter is const, so its callback is copied and the caller's record stays whole.
    ShowLayout(false, parameter.OnHide);
    SetAnnouncedIcon(parameter.IconName);
    ResizeToHeight(sp_iconSkill, kModeIconHeight);
    SetSprite(bg_iconSkill, "icon_mode");
    MakePixelPerfect(bg_iconSkill);
    MakePixelPerfect(sp_iconSkill);
    ResizeToHeight(bg_iconSkill, kModeBackgroundHeight);
    SetText(lb_desc, av::LocalizedFormat("NOTIFY_UNLOCK_GAME_MODE", parameter.FeatureName));
    platform::ui::parts::PlayForward(PlayTween);
}

void RewardReceivePopup::SetAnnouncedIcon(const std::string& spriteName) {
    SetSprite(sp_iconSkill, spriteName);
    auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(sp_iconSkill);
    // The name was set above, so Find tests the new icon against the current atlas. The library is
    // searched only when that fails.
    if (sprite == nullptr || atlases == nullptr || sprite->Find() != nullptr) return;
    // If no atlas holds the icon, the sprite keeps the one it has. A replacement stays on the
    // sprite for later shows too.
    if (auto holder = atlases->FindHolding(spriteName)) sprite->atlas = std::move(holder);
}

void RewardReceivePopup::HidePopup() {
    // The callback may show the popup again, with a callback of its own.
    const std::function<void()> hidden = std::exchange(onHide, {});
    // Hiding comes before the callback, because a queue may show its next item in this same popup
    // and a later Hide would close that one.
    Hide();
    if (hidden) hidden();
}

}  // namespace ui
