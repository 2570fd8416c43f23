/*
 * Presents the bonus offers for a finished run and turns taps into requests. Init must come first,
 * as it links the buttons and stores the services that Show reads. Show keeps the run's parameter,
 * and Request later sends that same shared object along with the kind of bonus. Nothing is granted
 * here: the popup calls HideButton when a bonus has arrived.
 */
#include "dungeon/ui/win/DungeonWinBonusRewardContainer.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/WinBonusVideos.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/win/DungeonWinButtonX2.h"
#include "dungeon/ui/win/FindEquipmentHighest.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

void DungeonWinBonusRewardContainer::Init(const WinScreenServices& given) {
    // Has to precede the rest, because the effects and click handlers below are attached through
    // the handles resolved here.
    links.Resolve(Owner());
    services = given;
    using skills::EffectPathIndex;
    const auto attach = [this](const platform::engine::ObjectHandle& button, EffectPathIndex effect) {
        // A button that is not in the layout is passed over, so a section with fewer offers still
        // works.
        if (platform::engine::SceneObject* object = button.Get())
            services.AttachInterfaceEffect(static_cast<int32_t>(effect), *object, kEffectDepthOffset);
    };
    attach(btn_exp, EffectPathIndex::BtnX2RewardInDungeon);
    attach(btn_soul, EffectPathIndex::BtnX2RewardInDungeon);
    attach(btn_equipment, EffectPathIndex::BtnBonusItemInDungeon);
    platform::ui::parts::OnClick(btn_exp, [this] { AddExp(); });
    platform::ui::parts::OnClick(btn_soul, [this] { AddSoul(); });
    platform::ui::parts::OnClick(btn_equipment, [this] { RandomEquipment(); });
}

void DungeonWinBonusRewardContainer::Show(std::shared_ptr<DungeonWinParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    userdata::MainCharacterData* hero = services.inventory ? services.inventory->GetMainCharacterData() : nullptr;
    const auto configs = services.Configs();
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    // Without a hero or the constants the two labels keep the text they had; the equipment offer
    // and the badge are still updated.
    if (hero != nullptr && constants && constants->config) {
        const userdata::DungeonWatchVodData& watched = hero->GetDungeonWatchVodData();
        // The multiplier follows from the hero's watch record, so it is worked out afresh on each
        // Show.
        ShowMultiple(btn_exp, NextBonusExpMultiplier(watched, *constants->config), "ITEM_TYPE_EXP");
        ShowMultiple(btn_soul, NextBonusSoulMultiplier(watched, *constants->config), "ITEM_TYPE_SOUL");
    }
    ShowEquipmentOffer();
    // One point is enough, but a point without a ready video, or a video without a point, leaves
    // the badge hidden.
    const bool hasPoint = services.videoPoints != nullptr && services.videoPoints->GetCurrentVideoPoint() >= 1;
    const bool videoReady = services.rewardedVideos != nullptr && services.rewardedVideos->IsVideoRewardAlready();
    platform::ui::parts::SetShown(notify, hasPoint && videoReady);
}

void DungeonWinBonusRewardContainer::ShowMultiple(const platform::engine::ObjectHandle& button, int32_t multiple,
                                                  const char* itemTypeKey) {
    platform::engine::SceneObject* object = button.Get();
    auto* label = object ? object->GetComponent<DungeonWinButtonX2>() : nullptr;
    if (label == nullptr) return;
    // Multiple replaces the whole label before the item name is added, so showing twice does not
    // add the name twice. For 2 the label becomes "X2", a space and the localised name.
    label->Multiple(multiple);
    platform::ui::parts::SetText(label->lb_multiple, platform::ui::parts::TextOf(label->lb_multiple) + " " +
                                                 av::LocalizationText::GetString(itemTypeKey, true));
}

void DungeonWinBonusRewardContainer::ShowEquipmentOffer() {
    // The best dropped piece lends only its rarity and its slot to the offer; the name shown is
    // the general one for random equipment. No parameter or no such piece hides the button and
    // leaves the rest untouched.
    const userdata::ItemInfo* best = parameter ? FindEquipmentHighest(*parameter) : nullptr;
    platform::ui::parts::SetShown(btn_equipment, best != nullptr);
    if (best == nullptr) return;
    // Relies on FindEquipmentHighest returning only items that carry an EquipmentConfigId.
    const auto rarity = static_cast<int32_t>(best->EquipmentConfigId->Rarity);
    platform::ui::parts::SetSprite(sp_quality, reward_cell::RarityFrameSprite(rarity));
    // The brackets wrap the name in a colour tag, with "[-]" ending the rarity's colour.
    platform::ui::parts::SetText(lb_name, fmt::format("[{0}]{1}[-]", reward_cell::RarityColor(rarity),
                                              av::LocalizationText::GetString(kRandomEquipmentKey, true)));
    platform::ui::parts::SetSprite(sp_icon,
                           reward_cell::EquipmentSlotIcon(static_cast<int32_t>(best->EquipmentConfigId->EquipmentType)));
}

void DungeonWinBonusRewardContainer::Hide() { Owner().SetActive(false); }

void DungeonWinBonusRewardContainer::HideButton(BonusItemType type) {
    switch (type) {
        case BonusItemType::Exp: platform::ui::parts::SetShown(btn_exp, false); return;
        case BonusItemType::Item: platform::ui::parts::SetShown(btn_equipment, false); return;
        case BonusItemType::Soul: platform::ui::parts::SetShown(btn_soul, false); return;
    }
}

void DungeonWinBonusRewardContainer::Request(BonusItemType type) {
    // The offer stays visible after the dispatch. Before the first Show there is no parameter, and
    // a tap does nothing.
    if (services.watchVodGainBonusItem && parameter) services.watchVodGainBonusItem->Dispatch(type, parameter);
}

}  // namespace dungeon
