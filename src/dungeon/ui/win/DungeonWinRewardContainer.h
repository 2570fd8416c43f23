#pragma once

#include <memory>
#include <vector>

#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class DungeonRewardView;

// A strip of reward cells, made once from the generic item template: the
// first rewards of a result fill the cells in order and the cells left over
// hide. With the bonus highlight, the last filled cell plays the upgrade
// effect.
class DungeonWinRewardContainer final : public platform::engine::Component {
public:
    static constexpr const char* kItemTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";
    // Above the cell it highlights.
    static constexpr int kHighlightDepthOffset = 11;

    platform::engine::ObjectHandle table;
    int maxDisplay = 5;
    ControlLinks links;

    // Ties the parts (the popup may ask before the section woke) and
    // keeps the services.
    void Init(const WinScreenServices& services);
    void Show(const DungeonWinParameter& parameter, bool bonusItem);
    void ShowRewardOnly(const RewardList& rewards, bool bonusItem);
    void Hide();

    const std::vector<DungeonRewardView*>& RewardItemViews() const { return rewardItemViews; }

private:
    void Awake() override { links.Resolve(Owner()); }

    WinScreenServices services;
    std::vector<DungeonRewardView*> rewardItemViews;
};

}  // namespace dungeon
