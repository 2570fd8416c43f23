#pragma once

#include <vector>

#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class RewardItemView;

// The double-reward offer: up to five rewards, a claim button, and a toggle
// that skips the offer for the rest of the day (kept in the preferences).
// It fades in a moment after it is shown; claiming asks for the doubled
// rewards and the popup closes when they are granted. The back key closes
// it.
class DungeonWinBonusRewardPopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonWinBonusRewardPopup";
    static constexpr const char* kItemTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";
    static constexpr int kCellCount = 5;
    static constexpr float kRevealDelay = 0.3f;

    platform::engine::ObjectHandle btn_close;
    platform::engine::ObjectHandle btn_skip;
    platform::engine::ObjectHandle wg_activeSkip;
    platform::engine::ObjectHandle btn_x2;
    platform::engine::ObjectHandle tweenAlpha;
    platform::engine::ObjectHandle table;
    ControlLinks links;
    // Set by the mediator before the popup wakes.
    WinScreenServices services;

    void Show(ItemInfoList rewards);
    void Skip();
    void Claim();
    void OnReceiveX2();
    bool EnableBack() const override { return true; }

    const ItemInfoList& Reward() const { return reward; }
    const std::vector<RewardItemView*>& RewardItemViews() const { return rewardItemViews; }
    // Fades the popup in; run kRevealDelay after Show.
    void Reveal();

private:
    void OnPopupAwake() override;

    std::vector<RewardItemView*> rewardItemViews;
    ItemInfoList reward;
};

}  // namespace dungeon
