/*
 * Builds a card's item cell and glow, then fills and toggles them. Make has to run first: until a
 * part exists, the calls that use it do nothing.
 */
#include "features/liveevents/xmas/XmasRewardCard.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TouchArea.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "ui/rewards/RewardDisplayForm.h"

namespace features {

namespace {

constexpr int kGlowDepthOffset = 7;

}  // namespace

// Both parts are kept as raw pointers to scene objects that the card never deletes.
void XmasRewardCard::Make(const platform::inject::InjectionBinder& binder, platform::engine::SceneObject& container) {
    // The cell and the glow are independent: if the cell fails with a standard exception it is
    // logged, and the glow is still made below.
    try {
        platform::engine::SceneObject& item = InstantiateUnder(binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, container);
        rewardView = &dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(item);
        if (auto* touch = item.GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A Christmas card lacks its item: {0}", failure.what()));
    }
    fxObj = ui::InstantiateUIFx(binder, static_cast<int>(skills::EffectPathIndex::EventItemCard), container, kGlowDepthOffset, true);
    if (fxObj) ui::KeepWithHolder(*fxObj);
}

void XmasRewardCard::Show(config::ConfigManager* configs, userdata::ItemInfo item) {
    // The item is moved into its display form, so it is not usable after this call.
    if (rewardView) rewardView->Show(ui::RewardDisplayForm(configs, std::move(item)));
}

void XmasRewardCard::SetGlow(bool shown) {
    if (fxObj) fxObj->SetActive(shown);
}

// A card whose effect could not be made reports no glow.
bool XmasRewardCard::IsGlowing() const { return fxObj != nullptr && fxObj->ActiveSelf(); }

}  // namespace features
