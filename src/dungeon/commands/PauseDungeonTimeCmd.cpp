/*
 * Stops and restarts battle time, and keeps the record needed to put each frozen part back as it
 * was. A pause walks from the blackboard's effect pool, hero and monsters to their scene objects,
 * stores the parts and their speeds in the Cache and then stops them; a resume replays that record
 * and empties it. The Cache lives in the scene's binder, not in the command, so separate command
 * instances using that binder share one pause state. The parts are held weakly, so objects
 * destroyed during a pause are simply skipped on resume.
 */
#include "dungeon/commands/PauseDungeonTimeCmd.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleUtils.h"
#include "battle/animation/CharacterAnimation.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"

namespace dungeon {

namespace {

// The member pointer lets one search serve both record types. An expired record locks to null and
// so cannot match a live part.
template <class Record, class Part>
bool HoldsPart(const std::vector<Record>& records, const std::shared_ptr<Part>& part,
               std::weak_ptr<Part> Record::*member) {
    return std::any_of(records.begin(), records.end(),
                       [&](const Record& record) { return (record.*member).lock() == part; });
}

}  // namespace

void PauseDungeonTimeCmd::Cache::AddParticleSystems(
    const std::vector<std::shared_ptr<platform::render::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        const bool held = std::any_of(particleSystems.begin(), particleSystems.end(),
                                      [&](const auto& kept) { return kept.lock() == system; });
        if (!held) particleSystems.push_back(system);
    }
}

// Keeping the first record matters when an object is reached twice in one pause: an animator at
// speed 1.2 is recorded and set to 0, so a second visit brings a record of 0. That one is dropped
// here, and the resume writes back 1.2.
void PauseDungeonTimeCmd::Cache::AddAnimators(const std::vector<AnimatorAndSpeed>& added) {
    for (const auto& record : added) {
        if (!HoldsPart(animators, record.animator.lock(), &AnimatorAndSpeed::animator)) animators.push_back(record);
    }
}

void PauseDungeonTimeCmd::Cache::AddAnimations(const std::vector<AnimationAndSpeed>& added) {
    for (const auto& record : added) {
        if (!HoldsPart(animations, record.animation.lock(), &AnimationAndSpeed::animation)) {
            animations.push_back(record);
        }
    }
}

// Leaves the pause flag alone; Execute changes it separately, before the freezing or restoring
// starts.
void PauseDungeonTimeCmd::Cache::Clear() {
    particleSystems.clear();
    animators.clear();
    animations.clear();
    obtainedItemCallback = {};
}

PauseDungeonTimeCmd::PauseDungeonTimeCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.gameLoop, "gameLoop");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.sceneBinder, "sceneBinder");
}

// The lambda fetches the blackboard once, because the scene binder is taken from it. The play
// state goes through TryGet as it may be absent, and Execute then skips its flag.
PauseDungeonTimeCmd::PauseDungeonTimeCmd(const platform::inject::InjectionBinder& injection)
    : PauseDungeonTimeCmd([&injection] {
          auto* board = injection.Get<DungeonService>().get();
          return Services{
              &injection.Get<core::DefaultSystem>("EntryDefaultSystem")->GetSubSystem<core::GameLoopSubSytem>(),
              injection.TryGet<GameStaticData>().get(), board, board->GetInjectionBinder()};
      }()) {}

void PauseDungeonTimeCmd::Execute(bool isPause) {
    core::DLog::Log(fmt::format("pause {0}", isPause));
    // Scale and paused flag are written before the cache is consulted, so a repeated pause or
    // resume still sets them again even though it freezes or restores nothing.
    services_.gameLoop->Scale(isPause ? 0.0f : 1.0f);
    if (services_.gameStaticData) services_.gameStaticData->SetPaused(isPause);
    Cache& cache = FetchCache();
    try {
        auto* routines = services_.board->GetEntry<core::RoutineRunner*>(DungeonService::Keys::ROUTINE_RUNNER);
        if (isPause) {
            if (cache.IsPause()) return;
            // The flag is set before any part is frozen: if a later step throws, the battle still
            // counts as paused and the next resume restores what was recorded up to then.
            cache.SetIsPause(true);
            if (routines) routines->PauseAll();
            PauseAnimationAndFx(cache);
        } else if (cache.IsPause()) {
            cache.SetIsPause(false);
            if (routines) routines->ResumeAll();
            ResumeAnimationAndFx(cache);
        }
    } catch (const std::exception& error) {
        // A standard exception ends here as a log line, so the caller sees no failure; the time
        // scale and paused flag set above stay in force.
        core::DLog::LogError(error.what());
    }
}

PauseDungeonTimeCmd::Cache& PauseDungeonTimeCmd::FetchCache() {
    // The first call binds a new Cache and later calls find it, which is how a resume gets at the
    // record of an earlier pause.
    if (auto cache = services_.sceneBinder->TryGet<Cache>()) return *cache;
    auto cache = std::make_shared<Cache>();
    services_.sceneBinder->Bind<Cache>().ToValue(cache);
    return *cache;
}

void PauseDungeonTimeCmd::PauseAnimationAndFx(Cache& cache) {
    DungeonService& board = *services_.board;
    if (auto* pool = board.GetEntry<battle::EffectPool*>(DungeonService::Keys::VFX_POOL)) {
        // The listener holds the cache weakly and calls the static overload, so it captures no
        // command and does nothing once the cache is gone. Through it, effects obtained during the
        // pause join the same record.
        const std::weak_ptr<Cache> kept = services_.sceneBinder->TryGet<Cache>();
        cache.AddObtainedItemCallback(pool->ListenToObtaining([kept](battle::EffectGameObjectItem& item) {
            if (const auto held = kept.lock(); held && item.HasOwner()) PauseAnimationAndFx(*held, item.Owner());
        }));
        for (const auto& item : pool->ShowAllGameObjectItems()) {
            if (item && !item->IsGone() && item->IsActive() && item->HasOwner()) PauseAnimationAndFx(cache, item->Owner());
        }
    }
    std::vector<core::Entity*> characters;
    if (auto* hero = board.GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER)) characters.push_back(hero);
    if (auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD)) {
        for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
            // Entities outside the enemy group are passed over; the hero was added above from its
            // own blackboard entry.
            if (entity && entity->Group() == battle::BattleUtils::ENEMY_GROUP) characters.push_back(entity);
        }
    }
    for (core::Entity* character : characters) {
        const auto* mediator = character->GetComponent<battle::CharacterMediatorComponent>();
        if (mediator && mediator->GetSceneObject()) PauseAnimationAndFx(cache, *mediator->GetSceneObject());
    }
}

void PauseDungeonTimeCmd::PauseAnimationAndFx(Cache& cache, platform::engine::SceneObject& object) {
    auto particles = platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(object);
    for (const auto& system : particles) system->Pause(false);
    cache.AddParticleSystems(particles);

    std::vector<Cache::AnimatorAndSpeed> animators;
    // Works in two passes: all speeds are read and handed to the cache before any is set to 0.
    // Zeroing first would record 0 and leave the animators frozen after the resume.
    for (const auto& animator : platform::engine::ComponentsInChildren<platform::anim::StateAnimator>(object)) {
        animators.push_back({animator, animator->speed});
    }
    cache.AddAnimators(animators);
    for (const auto& record : animators) {
        if (const auto animator = record.animator.lock()) animator->speed = 0.0f;
    }

    std::vector<Cache::AnimationAndSpeed> animations;
    for (const auto& animation : platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(object)) {
        // A clip's speed is stored together with the name of the clip current at the pause, so the
        // resume sets the speed on that same clip.
        animations.push_back({animation, battle::AnimationMethods::CurrentAnimationName(*animation),
                              battle::AnimationMethods::CurrentAnimationSpeed(*animation)});
    }
    cache.AddAnimations(animations);
    for (const auto& record : animations) {
        if (const auto animation = record.animation.lock()) battle::AnimationMethods::SetCurrentAnimationSpeed(*animation, 0.0f);
    }
}

void PauseDungeonTimeCmd::ResumeAnimationAndFx(Cache& cache) {
    if (auto* pool = services_.board->GetEntry<battle::EffectPool*>(DungeonService::Keys::VFX_POOL)) {
        // Listening ends before the parts are restored, so effects obtained from now on are no
        // longer frozen.
        pool->UnlistenToObtaining(cache.ObtainedItemCallback());
    }
    for (const auto& kept : cache.ParticleSystems()) {
        if (const auto system = kept.lock()) system->Play(false);
    }
    for (const auto& record : cache.Animators()) {
        if (const auto animator = record.animator.lock()) animator->speed = record.speed;
    }
    for (const auto& record : cache.Animations()) {
        const auto animation = record.animation.lock();
        // An empty name means no clip was recorded to give the speed back to.
        if (animation && !record.animationName.empty()) {
            battle::AnimationMethods::SetAnimationSpeed(*animation, record.animationName, record.speed);
        }
    }
    // Emptying the record is required for the next pause: since the first recorded speed wins, an
    // old entry would hide a speed changed in between.
    cache.Clear();
}

}  // namespace dungeon
