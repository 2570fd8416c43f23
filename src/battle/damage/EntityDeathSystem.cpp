/*
 * Takes a fighter from being marked for death to leaving the world. In each pass a death reason on
 * the HealthComponent leads to EnterDeath, which installs a DeathStatus; once that status reports
 * its exit, Remove clears the HUD, settles the body and deletes the entity or puts it into its
 * deleting state. Kept bodies gather in corpses across passes. A clear request stays set for a
 * whole pass, so ProcessDeath can act on it before FlushCorpses consumes it.
 */
#include "battle/damage/EntityDeathSystem.h"

#include <memory>

#include "battle/BattleUtils.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/damage/CorpsePool.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/damage/HealthComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

namespace {

// The fighter's basic stats keep its body after a normal death.
bool KeepsCorpse(const core::Entity& entity) {
    const auto* cached = entity.GetComponent<CacheTemplateArgsComponent>();
    // A gap anywhere in the template data counts as not keeping the corpse.
    if (cached == nullptr || cached->args == nullptr || cached->args->heroData == nullptr) return false;
    const auto basicStats = cached->args->heroData->GetHeroBasicStats();
    return basicStats != nullptr && basicStats->keepCorpseWhenDie;
}

}  // namespace

void EntityDeathSystem::Process() {
    ComponentProcessingSystem::Process();
    // Must follow the pass: bodies kept during it are then flushed too, and the request is still
    // visible to ProcessDeath.
    FlushCorpses();
}

namespace {

bool InDeath(const CharacterStatusComponent& status) {
    return status.CurStatus != nullptr && status.CurStatus->CharacterStatus() == Status::Death;
}

}  // namespace

void EntityDeathSystem::Process(core::Entity& entity, CharacterStatusComponent& status,
                                CharacterMediatorComponent& mediator, float) {
    // A living fighter that has no death coming is left at once; the rest
    // is out of line.
    if (!InDeath(status)) {
        const HealthComponent* health = entity.GetComponent<HealthComponent>();
        // Undifined is the reason of a fighter nobody has marked.
        if (health == nullptr || health->deathReason == DeathReason::Undifined) return;
    }
    ProcessDeath(entity, status, mediator);
}

void EntityDeathSystem::ProcessDeath(core::Entity& entity, CharacterStatusComponent& status,
                                     CharacterMediatorComponent& mediator) {
    if (!InDeath(status)) {
        EnterDeath(entity, status, mediator);
        // Continues only if the change of status took hold. A fighter that did enter death goes on
        // to the exit test in the same pass.
        if (!InDeath(status)) return;
    }
    // Only the death status reports death: the others need no cast.
    auto* death = dynamic_cast<DeathStatus*>(status.CurStatus.get());
    if (death == nullptr) return;
    // Remove keeps a body only for the reason Normally, so rewriting the reason makes it destroy
    // the model instead.
    if (isClearAllCoprse && death->Reason() != DeathReason::InstantKill) death->SetReason(DeathReason::InstantKill);
    if (!death->IsExit()) return;
    Remove(entity, *death, mediator);
}

void EntityDeathSystem::EnterDeath(core::Entity& entity, CharacterStatusComponent& status,
                                   CharacterMediatorComponent& mediator) {
    // Dereferenced unchecked: a fighter not yet in death gets past Process only with a
    // HealthComponent.
    HealthComponent& health = *entity.GetComponent<HealthComponent>();
    // Still alive here means the death was marked without health running out. This must be asked
    // before the health is set to 0 below.
    if (health.IsAlive()) {
        if (auto* damage = World().SystemManager().GetSystem<DamageCalculationSystem>()) {
            damage->OnEntityDeathNotBecauseOfZeroHealth(entity);
        }
    }
    health.SetCurHealth(0.0f);
    if (auto* events = entity.GetComponent<CharacterEventComponent>()) events->NotifyDeath();
    const CharacterDeathConfigData* deathConfig = mediator.DeathConfigData();
    // Without a death config on the fighter, DeathStatus falls back to its own duration.
    status.ChangeStatus(deathConfig ? std::make_unique<DeathStatus>(health.deathReason, deathConfig->deathDuration)
                                    : std::make_unique<DeathStatus>(health.deathReason));
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->SetDisplayHp(false);
    if (auto* navigator = entity.GetComponent<MonsterNavigatorComponent>()) navigator->Remove();
}

void EntityDeathSystem::Remove(core::Entity& entity, DeathStatus& death, CharacterMediatorComponent& mediator) {
    const bool keepCorpse = KeepsCorpse(entity);
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->Remove();
    if (entity.Tag() != BattleUtils::BOSS_TAG) {
        platform::engine::SceneObject* body = mediator.GetSceneObject();
        if (death.Reason() == DeathReason::Normally && keepCorpse) {
            // The model stays in the scene and only a handle is stored, so a body destroyed
            // elsewhere later resolves to null rather than dangling.
            if (body != nullptr) corpses.push_back(body->Handle());
        } else {
            mediator.DestroySceneObject();
        }
    }
    const HealthComponent* health = entity.GetComponent<HealthComponent>();
    if (health != nullptr && health->IsKeepEntityAfterDie()) {
        entity.SetDeletingState(true);
    } else {
        entity.Delete();
    }
}

void EntityDeathSystem::FlushCorpses() {
    if (!isClearAllCoprse) return;
    // One request covers one flush; bodies kept in later passes stay until the next request.
    isClearAllCoprse = false;
    while (!corpses.empty()) {
        // Works from the newest body back, skipping handles whose body is already gone. A body is
        // destroyed when there is no pool or the pool does not take it.
        if (platform::engine::SceneObject* body = corpses.back().Get()) {
            const bool returned = corpsePool != nullptr && corpsePool->ReturnToPool(*body);
            if (!returned) platform::engine::SceneObject::Destroy(*body);
        }
        corpses.pop_back();
    }
}

}  // namespace battle
