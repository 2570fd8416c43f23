/*
 * Builds a fixed set of reward cells in Init and refills the same cells each time rewards are
 * shown. Init has to run before either show method, because they only walk the cells it made, and
 * it should run once, since a second call would add another set.
 */
#include "dungeon/ui/win/DungeonWinRewardContainer.h"

#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

void DungeonWinRewardContainer::Init(const WinScreenServices& given) {
    links.Resolve(Owner());
    services = given;
    platform::engine::SceneObject* parent = table.Get() ? table.Get() : &Owner();
    userdata::MainCharacterData* hero = services.inventory ? services.inventory->GetMainCharacterData() : nullptr;
    for (int i = 0; i < maxDisplay; ++i) {
        platform::engine::SceneObject* made = services.Make(kItemTemplatePath, *parent);
        // The first cell that cannot be made ends the loop, so later code must use the vector's
        // size and not maxDisplay.
        if (made == nullptr) break;
        platform::engine::SceneObject& cell = *made;
        // Each new cell goes to the front both among its siblings and in rewardItemViews, which
        // keeps index 0 the first sibling.
        cell.SetSiblingIndex(0);
        DungeonRewardView& view = InventoryTools::MapClassValue<DungeonRewardView>(cell);
        view.hero = hero;
        rewardItemViews.insert(rewardItemViews.begin(), &view);
    }
    platform::ui::parts::Relayout(table);
}

void DungeonWinRewardContainer::Show(const DungeonWinParameter& parameter, bool bonusItem) {
    static const RewardList none;
    ShowRewardOnly(parameter.rewards ? *parameter.rewards : none, bonusItem);
}

void DungeonWinRewardContainer::ShowRewardOnly(const RewardList& rewards, bool bonusItem) {
    Owner().SetActive(true);
    DungeonRewardView* lastShown = nullptr;
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        if (i < rewards.size()) {
            rewardItemViews[i]->Show(rewards[i]);
            lastShown = rewardItemViews[i];
        } else {
            rewardItemViews[i]->Hide();
        }
    }
    platform::ui::parts::Relayout(table);
    // With 7 rewards and 5 cells the effect lands on the fifth cell; with no rewards there is none
    // to highlight.
    if (bonusItem && lastShown != nullptr)
        services.AttachInterfaceEffect(static_cast<int32_t>(skills::EffectPathIndex::EquipmentUpgradeFx),
                                       lastShown->Owner(), kHighlightDepthOffset);
}

void DungeonWinRewardContainer::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
