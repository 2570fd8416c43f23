/*
 * Decides whether the hero may drink a potion and then carries the drink out in one pass. Execute
 * fetches the hero's components and asks MayDrink; after a yes it books the potion in the run's
 * data, the cooldown and the inventory, and only then heals. Those steps rely on MayDrink having
 * checked that the run's data exists. Analytics are sent just before the heal and counted for
 * tracked deaths at the end.
 */
#include "dungeon/commands/UseHpPotionCmd.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/damage/HealthComponent.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/fighter/FighterWorld.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;
using userdata::BoostItemType;

// Checks each object on the way to the constant before using it, because this runs while Services
// is still being built, ahead of the constructor's own null checks.
double HpPotionValueOf(GameStaticData* playState) {
    core::NotNullReference::Check(playState, "GameStaticData");
    const auto configManager = playState->GetConfigManager();
    core::NotNullReference::Check(configManager.get(), "configManager");
    const auto constants = configManager->GetConfig<config::GameConfigConstant>();
    // An absent constants object and an empty config both become a null pointer here, so one check
    // covers the two and neither is dereferenced.
    core::NotNullReference::Check(constants && constants->config ? &*constants->config : nullptr, "GameConfig");
    return constants->config->hpPotionValue;
}

}  // namespace

// The path is looked up once, now; EffectPath later returns the stored string, so the heal keeps
// no reference to the table.
UseHpPotionCmd::DefaultInstantHpInfo::DefaultInstantHpInfo(float percentage, float point,
                                                           skills::HackToolsForEffector& effectTable)
    : DefaultInstantHpInfo(percentage, point, effectTable.GetEffectPath(skills::EffectPathIndex::HpLoop)) {}

// Required services are checked here so that a missing one fails at construction, not halfway
// through a drink.
UseHpPotionCmd::UseHpPotionCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.updateMainCharacterHealthSignal, "UpdateMainCharacterHealthSignal");
    core::NotNullReference::Check(services.onUseHpPotionSuccessSignal, "OnUseHpPotionSuccessSignal");
    core::NotNullReference::Check(services.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services.playState, "GameStaticData");
    core::NotNullReference::Check(services.board, "dungeonService");
}

// Services holds bare pointers, so the command does not keep these objects alive and they must
// outlive it. TryGet is used for the two that may be unbound.
UseHpPotionCmd::UseHpPotionCmd(const platform::inject::InjectionBinder& binder)
    : UseHpPotionCmd(Services{
          binder.Get<UpdateMainCharacterHealthSignal>().get(), binder.TryGet<Metric>().get(),
          HpPotionValueOf(binder.Get<GameStaticData>().get()), binder.Get<OnUseHpPotionSuccessSignal>().get(),
          binder.Get<IBattleModeLogic>().get(), binder.Get<GameStaticData>().get(),
          binder.Get<core::BlackBoard>().get(), binder.TryGet<av::SoundManager>().get()}) {}

bool UseHpPotionCmd::MayDrink() const {
    auto& board = *services.board;
    auto* cooldowns = board.GetEntry<battle::SkillCooldownManager*>(Keys::SKILL_COOLDOWN_MANAGER);
    // Without a cooldown manager there is no cooldown to wait for, and the potion is allowed as
    // far as this test goes.
    if (cooldowns != nullptr && cooldowns->GetCooldown(HP_POTION_ID) > 0.0f) return false;
    IBattleModeLogic& mode = *services.battleModeLogic;
    const auto* inventory = mode.MainCharacterData().GetInventoryData();
    if (inventory == nullptr || inventory->GetQuantityOfBoostItem(BoostItemType::HpPotion) < 1) return false;
    if (!services.playState->IsUsedBoostItem(BoostItemType::HpPotion, mode.BattleMode())) return false;
    const int32_t max = battle::BattleUtils::GetMaxHpPotionQuantity(&mode.CurrentlyEnterDungeonInfo());
    const auto* run = board.GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    // Missing run data throws instead of refusing. This happens before anything is consumed, and
    // Execute uses the same entry afterwards without a check of its own.
    core::NotNullReference::Check(run, "DungeonDataManager");
    // With a limit of 3, two potions used still allow a third (2 < 3), while three used refuse a
    // fourth.
    return max < 1 || run->GetNumOfHpPotionUsed() < max;
}

void UseHpPotionCmd::Execute(int32_t count) {
    auto& board = *services.board;
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    auto* health = hero != nullptr ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    auto* skillComponent = hero != nullptr ? hero->GetComponent<skills::SkillComponent>() : nullptr;
    if (health == nullptr || skillComponent == nullptr || !MayDrink()) return;

    board.GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER)->UseHpPotion();
    if (auto* cooldowns = board.GetEntry<battle::SkillCooldownManager*>(Keys::SKILL_COOLDOWN_MANAGER))
        cooldowns->ResetCooldown(HP_POTION_ID);
    services.battleModeLogic->ConsumeBoostItem(BoostItemType::HpPotion);
    // Listeners run after the run, cooldown and inventory calls but before the heal, so the hero's
    // health is still the old one for them.
    services.onUseHpPotionSuccessSignal->Dispatch();

    // A potion value of 0.25 with a count of 2 gives 0.5, half of maximum health; it is passed as
    // the percentage, with 0 flat points.
    const auto fraction = static_cast<float>(services.hpPotionValue * static_cast<double>(count));
    SendUseHpPotionMetric(services.battleModeLogic->MainCharacterData(), *health);
    auto& fighters = battle::FighterWorld::Of(board);
    if (skills::ModifierEntity* target = fighters.GetEntity(hero->Id())) {
        auto info = std::make_unique<DefaultInstantHpInfo>(fraction, 0.0f, fighters.EffectTable());
        skillComponent->Character().AddModifier(std::make_shared<skills::InstantHpModifier>(std::move(info), *target));
    }
    // The ratio is read after AddModifier; moved above it, the HUD would be sent the health from
    // before the heal.
    services.updateMainCharacterHealthSignal->Dispatch(health->CurHealth() / health->MaxHpForDisplay());
    if (services.sounds != nullptr) services.sounds->PlaySfx(av::UISfx::HP_POTION);
    CountPotionInTrackedDeaths();
}

// The two modes are tested independently, so with both kinds of tracking on, one potion is counted
// in both.
void UseHpPotionCmd::CountPotionInTrackedDeaths() {
    if (services.metric == nullptr) return;
    if (services.metric->IsTrackingPlayerProgressionDieInDungeonMode())
        services.metric->UseHpPotionOfPlayerProgressionInDungeonMode();
    if (services.metric->IsTrackingPlayerProgressionDieInTowerMode())
        services.metric->UseHpPotionOfPlayerProgressionInTowerMode();
}

void UseHpPotionCmd::SendUseHpPotionMetric(const userdata::MainCharacterData& mcd,
                                           const battle::HealthComponent& health) {
    if (services.metric == nullptr) return;
    // The potion is already taken at this point, so an exception let through would leave Execute
    // before the heal.
    try {
        services.battleModeLogic->SendUseHpPotionMetric(*services.metric, mcd, health);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace dungeon
