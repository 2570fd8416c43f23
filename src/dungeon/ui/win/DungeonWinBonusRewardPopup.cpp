/*
 * Offers the run's rewards for doubling, in cells made once when the popup wakes. Show fills the
 * cells while the popup is kept inactive, and Reveal later activates it with a sound and a fade.
 * Claim only dispatches the rewards; closing waits for OnReceiveX2.
 */
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"

#include <utility>

#include "av/sound/UISfx.h"
#include "core/routines/RoutineRunner.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

core::Routine RevealLater(platform::engine::ObjectHandle popupObject,
                                              DungeonWinBonusRewardPopup* popup) {
    co_await core::WaitSeconds{DungeonWinBonusRewardPopup::kRevealDelay};
    // The popup may be destroyed during the wait, so the handle is tested before the plain pointer
    // is used.
    if (popupObject.Alive()) popup->Reveal();
}

}  // namespace

void DungeonWinBonusRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* parent = table.Get() ? table.Get() : &Owner();
    for (int i = 0; i < kCellCount; ++i) {
        platform::engine::SceneObject* made = services.Make(kItemTemplatePath, *parent);
        // Show walks the cells actually made, so stopping early only means fewer cells.
        if (made == nullptr) break;
        rewardItemViews.push_back(&InventoryTools::MapClassValue<RewardItemView>(*made));
    }
    platform::ui::parts::Relayout(table);
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
    platform::ui::parts::OnClick(btn_skip, [this] { Skip(); });
    platform::ui::parts::OnClick(btn_x2, [this] { Claim(); });
}

void DungeonWinBonusRewardPopup::Show(ItemInfoList rewards) {
    Open();
    reward = std::move(rewards);
    // Spare cells and null entries are hidden. A list of 7 fills 5 cells, yet Claim still sends
    // all 7.
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        if (i < reward.size() && reward[i])
            rewardItemViews[i]->Show(*reward[i]);
        else
            rewardItemViews[i]->Hide();
    }
    platform::ui::parts::Relayout(table);
    platform::ui::parts::SetShown(wg_activeSkip, helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, false));
    Owner().SetActive(false);
    if (services.routines == nullptr) {
        Reveal();
        return;
    }
    // The wait runs on the shared runner, as the popup itself is inactive by now. Without a runner
    // it is revealed at once rather than staying hidden.
    services.routines->StartRoutine(RevealLater(Owner().Handle(), this), true);
}

void DungeonWinBonusRewardPopup::Reveal() {
    Owner().SetActive(true);
    services.Play(static_cast<int32_t>(av::UISfx::NOTIFY_REWARD));
    platform::ui::parts::PlayForward(tweenAlpha);
}

void DungeonWinBonusRewardPopup::Skip() {
    using helpers::PlayerPrefsX;
    // The stored value is read again and flipped, so the mark follows the preference.
    const bool skip = !PlayerPrefsX::GetBool(PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, false);
    PlayerPrefsX::SetBool(PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, skip);
    platform::ui::parts::SetShown(wg_activeSkip, skip);
}

void DungeonWinBonusRewardPopup::Claim() {
    if (services.receiveX2Item) services.receiveX2Item->Dispatch(reward);
}

void DungeonWinBonusRewardPopup::OnReceiveX2() { Hide(); }

}  // namespace dungeon
