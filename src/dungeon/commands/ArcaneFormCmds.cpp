/*
 * Shows on the hero's view components that the arcane form has started, been shortened or ended.
 * Start and end act at once on the status icons, adding or removing one special entry. A
 * shortening instead starts a coroutine that waits, looks the hero up afresh and writes a text on
 * its HUD; it is the only one of the three commands that needs services.
 */
#include "dungeon/commands/ArcaneFormCmds.h"

#include <memory>

#include <fmt/format.h>

#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "battle/view/ModifierVisualInfo.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Folds a null entity and a missing component into one null result, so both form commands need a
// single check.
battle::ModifierCacheComponent* StatusIconsOf(core::Entity* entity) {
    return entity != nullptr ? entity->GetComponent<battle::ModifierCacheComponent>() : nullptr;
}

// The coroutine outlives the call that starts it, so text and style are taken by value and the
// entity by id, because the entity may be deleted during the wait. The board is a raw pointer and
// must live until the routine ends.
core::Routine ShowDeduction(DungeonService* board, int32_t entityId, std::string text,
                                                battle::HUDTextInfo style) {
    co_await core::WaitFrames{1};
    co_await core::WaitFrames{1};
    // The world too is read only after the wait. Each lookup passes null on to the next, so
    // whatever is gone by then ends the routine quietly.
    auto* world = board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    core::Entity* entity = world != nullptr ? world->GetEntity(entityId) : nullptr;
    auto* hud = entity != nullptr ? entity->GetComponent<battle::HUDMediatorComponent>() : nullptr;
    if (hud != nullptr) hud->ShowEffectText(std::move(text), style);
}

}  // namespace

void ChangeToArcaneFormCmd::Execute(core::Entity* entity) {
    // Makes a new entry on each call without looking for an existing one; showing the form only
    // once rests on the icon cache.
    if (auto* icons = StatusIconsOf(entity))
        icons->AddSpecialModifierVisualInfo(std::make_shared<battle::ArcaneFormModifierVisualInfo>());
}

void BackToNormalFormCmd::Execute(core::Entity* entity) {
    auto* icons = StatusIconsOf(entity);
    if (icons == nullptr) return;
    if (const auto* arcaneForm = icons->GetSpecialModifier(battle::ModifierVisualType::ArcaneForm))
        icons->RemoveSpecialModifier(*arcaneForm);
}

ArcaneFormReduceDurationByTakingDamageCmd::ArcaneFormReduceDurationByTakingDamageCmd(Services services)
    : services_(services) {
    core::NotNullReference::Check(services_.routines, "RoutineRunner");
    core::NotNullReference::Check(services_.board, "DungeonService");
    core::NotNullReference::Check(services_.hudStyle, "HUDConfig");
}

ArcaneFormReduceDurationByTakingDamageCmd::ArcaneFormReduceDurationByTakingDamageCmd(
    const platform::inject::InjectionBinder& binder)
    : ArcaneFormReduceDurationByTakingDamageCmd([&binder] {
          // A missing runner or absent fighter parts become null here, so that the checks in the
          // main constructor throw with the service's name. The style is kept by address and must
          // outlive the command.
          const auto field = binder.Get<BattleField>();
          return Services{binder.TryGet<core::RoutineRunner>().get(), binder.Get<DungeonService>().get(),
                          field->fighterParts ? &field->fighterParts->HudStyle() : nullptr};
      }()) {}

std::string ArcaneFormReduceDurationByTakingDamageCmd::DeductionText(float duration) {
    // The value has to stay a float for the short form: 0.1f widened to double would print as
    // 0.10000000149011612. The minus sign is literal, so the duration is passed as a positive
    // amount.
    return fmt::format("-{}s", duration);
}

void ArcaneFormReduceDurationByTakingDamageCmd::Execute(core::Entity* entity, float duration) {
    if (entity == nullptr) return;
    services_.routines->StartCoroutine(
        ShowDeduction(services_.board, entity->Id(), DeductionText(duration),
                      services_.hudStyle->GetHUDTextInfo(battle::HUDTextType::ARCANE_FORM_DURATION_DEDUCT)),
        true);
}

}  // namespace dungeon
