#include "features/liveevents/xmas/XmasRewardCard.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TouchArea.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

namespace {

constexpr int kGlowDepthOffset = 7;

}  // namespace

void XmasRewardCard::Make(const platform::inject::InjectionBinder& binder, platform::engine::SceneObject& container) {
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
    if (rewardView) rewardView->Show(ValidateReward(configs, std::move(item)));
}

void XmasRewardCard::SetGlow(bool shown) {
    if (fxObj) fxObj->SetActive(shown);
}

bool XmasRewardCard::IsGlowing() const { return fxObj != nullptr && fxObj->ActiveSelf(); }

userdata::ItemInfo XmasRewardCard::ValidateReward(config::ConfigManager* configs, userdata::ItemInfo item) {
    if (item.type != userdata::ItemType::CraftingMaterial) return item;
    const auto craft = configs ? configs->GetConfig<config::CraftConfig>() : nullptr;
    const config::CraftingMaterialInfo* row = craft ? craft->GetMaterialInfo(item.value) : nullptr;
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("The crafting table has no material {0}", item.value));
        return item;
    }
    userdata::CraftingMaterial material;
    material.collectID = 0;
    material.SetQuantity(item.quantity);
    material.type = row->Type();
    material.rarity = row->Rarity();
    userdata::ItemInfo shown(material);
    shown.value = material.quantity();
    shown.quantity = 1;
    return shown;
}

}  // namespace features
