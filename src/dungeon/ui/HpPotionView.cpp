/*
 * Shows the potion button from a count and a cooldown that are read once, when the view wakes.
 * UpdateData turns the count and the battle mode into the label, the icons and the lock, and
 * Update draws the cooldown while the button is unlocked. A press changes nothing here: it only
 * dispatches a signal, and the count drops when OnUsePotion is called.
 */
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/HpPotionView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "av/localization/LocalizationText.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/damage/SkillCooldownManager.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

using Keys = battle::DungeonBlackBoardName;
using platform::engine::SceneObject;

namespace {

// The potions this battle allows: the hero's own, capped by the dungeon's limit.
int32_t PotionsForBattle(IBattleModeLogic& mode) {
    const auto* inventory = mode.MainCharacterData().GetInventoryData();
    if (inventory == nullptr) return 0;
    return battle::BattleUtils::GetHpPotionQuantity(
        *inventory, battle::BattleUtils::GetMaxHpPotionQuantity(&mode.CurrentlyEnterDungeonInfo()));
}

// The game configuration's potion cooldown; 0 when the table is missing.
float PotionCooldown(GameStaticData& playState) {
    const auto configs = playState.GetConfigManager();
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    return constants && constants->config ? static_cast<float>(constants->config->hpPotionCooldown) : 0.0f;
}

}  // namespace

battle::SkillCooldownManager* HpPotionView::CooldownManager() const {
    // Looked up on each call and not kept, so callers must handle null whenever the board or its
    // entry is absent.
    return services.board != nullptr ? services.board->GetEntry<battle::SkillCooldownManager*>(Keys::SKILL_COOLDOWN_MANAGER)
                                     : nullptr;
}

void HpPotionView::OnViewAwake() {
    ButtonSkillView::OnViewAwake();
    // Without a mode logic the count stays 0, which UpdateData shows as a locked button.
    if (services.battleModeLogic != nullptr) quantity = PotionsForBattle(*services.battleModeLogic);
    if (services.playState != nullptr) cooldown = PotionCooldown(*services.playState);
    // Must follow the read of the cooldown, since that value is handed over here; without a play
    // state it is still the initial 0.
    if (battle::SkillCooldownManager* cooldowns = CooldownManager()) cooldowns->SetupCooldown(HP_POTION_ID, cooldown);
    // Drops the handlers attached so far, so that a press leads to OnPotionPressed alone.
    OnClick.Clear();
    OnClick.Add([this] { OnPotionPressed(); });
}

void HpPotionView::UpdateData() {
    // A count of 3 shows "3", while 0 blanks the label instead of showing "0".
    if (SceneObject* object = lb_quantity.Get())
        if (auto* label = object->GetComponent<platform::ui::Label>())
            label->text = quantity < 1 ? std::string() : std::to_string(quantity);
    const config::BattleMode mode =
        services.battleModeLogic != nullptr ? services.battleModeLogic->BattleMode() : config::BattleMode{};
    const bool inUse = services.playState != nullptr &&
                       services.playState->IsUsedBoostItem(userdata::BoostItemType::HpPotion, mode);
    // Either reason is enough to lock. Both icons are hidden because an earlier pass may have
    // shown one of them.
    if (quantity < 1 || !inUse) {
        Lock();
        platform::ui::parts::SetShown(sp_icon, false);
        platform::ui::parts::SetShown(sp_icon_challenge, false);
        return;
    }
    // Undoes a lock from an earlier pass; with the flag cleared, Update draws the cooldown again.
    isLock = false;
    platform::ui::parts::SetShown(wg_lock, false);
    const bool challenge = mode == config::BattleMode::DailyChallenge;
    platform::ui::parts::SetShown(sp_icon, !challenge);
    platform::ui::parts::SetShown(sp_icon_challenge, challenge);
}

void HpPotionView::Update(float) {
    if (!isLock) ShowCooldown(GetCooldown());
}

void HpPotionView::OnPotionPressed() {
    const std::optional<float> ratio = HeroHealthRatio();
    // No hero or no health component: the press does nothing, not even the tooltip.
    if (!ratio) return;
    // A ratio of 0.97 asks for a potion; 0.98 is already full enough and brings the tooltip.
    if (*ratio < kFullHealthRatio) {
        if (services.useHpPotionSignal != nullptr) services.useHpPotionSignal->Dispatch(1);
    } else if (services.showTooltipPopupSignal != nullptr) {
        services.showTooltipPopupSignal->Dispatch({av::LocalizationText::GetString(kHpIsFullKey, true)});
    }
}

std::optional<float> HpPotionView::HeroHealthRatio() const {
    auto* hero = services.board != nullptr ? services.board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
    const auto* health = hero != nullptr ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    if (health == nullptr) return std::nullopt;
    return health->CurHealth() / health->MaxHealth();
}

bool HpPotionView::IsMaxHp() const {
    const std::optional<float> ratio = HeroHealthRatio();
    // False means either a hurt hero or no hero at all, so it does not prove that health is low.
    return ratio && *ratio >= kFullHealthRatio;
}

void HpPotionView::OnUsePotion() {
    // From 1 the count drops to 0 and UpdateData then locks the button; a further call leaves it
    // at 0.
    quantity = std::max(quantity - 1, 0);
    UpdateData();
}

float HpPotionView::GetCooldown() {
    const battle::SkillCooldownManager* cooldowns = CooldownManager();
    return cooldowns != nullptr ? cooldowns->GetCooldown(HP_POTION_ID) : 0.0f;
}

void HpPotionView::Hide(bool hide) { Owner().SetActive(!hide); }

}  // namespace dungeon
