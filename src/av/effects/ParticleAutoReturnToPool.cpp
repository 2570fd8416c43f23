/*
 * Runs the life of an effect and hands it back when that life ends. Enabling the effect starts
 * either a countdown or a periodic particle check as a routine, and both finish in OnExit with the
 * id of their life. The routines hold the effect weakly, so a waiting one does not keep it alive.
 * Taking a new id makes the routines of earlier lives harmless.
 */
#include "av/effects/ParticleAutoReturnToPool.h"

#include "core/DLog.h"
#include "core/pool/GameObjectItem.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace av {
namespace {

// Tenths do not add up exactly in float: a hair short of the lifetime is the lifetime.
constexpr float kLifetimeTolerance = 1e-4f;

}  // namespace

void ParticleAutoReturnToPool::OnEnable() { StartLife(); }

void ParticleAutoReturnToPool::StartLife() {
    const int id = NewLife();
    CoroutineWithId life(timeToLive, id, weak_from_this());
    if (timeToLive > 0.0f) {
        CoroutineWithId::StartCountDownToDeath(std::move(life));
    } else {
        CoroutineWithId::StartCheckIfAlive(std::move(life));
    }
}

void ParticleAutoReturnToPool::StartLifeRoutine(core::Routine routine) {
    // A failure to start is logged here, so it does not escape into the code that enabled the
    // effect.
    try {
        core::KRELCoroutiner::StartCoroutine(std::move(routine), true);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void ParticleAutoReturnToPool::CoroutineWithId::StartCountDownToDeath(CoroutineWithId life) {
    StartLifeRoutine(CountdownToDeath(std::move(life)));
}

void ParticleAutoReturnToPool::CoroutineWithId::StartCheckIfAlive(CoroutineWithId life) {
    StartLifeRoutine(CheckIfAlive(std::move(life)));
}

core::Routine ParticleAutoReturnToPool::CoroutineWithId::CountdownToDeath(CoroutineWithId life) {
    while (true) {
        co_await core::WaitSeconds{kCheckInterval};
        life.elapsed += static_cast<float>(kCheckInterval);
        // The lifetime is tested once per interval, so it is in effect rounded up: 0.25 s ends at
        // the third check, at about 0.3 s.
        if (life.elapsed + kLifetimeTolerance >= life.timeToLive) break;
    }
    if (const auto effect = life.partp.lock()) effect->OnExit(life.id);
}

core::Routine ParticleAutoReturnToPool::CoroutineWithId::CheckIfAlive(CoroutineWithId life) {
    while (life.isAlive) {
        co_await core::WaitSeconds{kCheckInterval};
        // This strong reference lasts for one pass of the loop and is released before the next
        // wait.
        const auto effect = life.partp.lock();
        if (!effect) co_return;
        // The systems are collected once; later checks reuse the weak list without searching the
        // children again.
        if (!life.particleFound) {
            for (const auto& system : effect->GetParticle()) life.particle.push_back(system);
            life.particleFound = true;
        }
        bool anyAlive = false;
        for (const auto& weak : life.particle) {
            const auto system = weak.lock();
            // A system that is gone, has no owner or sits on a destroyed object counts as dead. An
            // empty list therefore ends the life at the first check.
            if (system && system->HasOwner() && !system->Owner().IsDestroyed() && system->IsAlive(true)) {
                anyAlive = true;
                break;
            }
        }
        life.isAlive = anyAlive;
    }
    if (const auto effect = life.partp.lock()) effect->OnExit(life.id);
}

ParticleAutoReturnToPool::ParticleList<std::shared_ptr<platform::render::ParticleSystem>>
ParticleAutoReturnToPool::GetParticle() const {
    if (destroyed_ || !HasOwner() || Owner().IsDestroyed()) return {};
    const platform::engine::SceneObject& effect = Owner();
    // A system on the object itself is enough, since the alive check passes true to include its
    // children.
    if (auto own = effect.GetSharedComponent<platform::render::ParticleSystem>()) return {std::move(own)};
    ParticleList<std::shared_ptr<platform::render::ParticleSystem>> below;
    for (int i = 0; i < effect.ChildCount(); ++i)
        platform::engine::CollectComponentsInChildren(*effect.GetChild(i), below);
    return below;
}

void ParticleAutoReturnToPool::DescaleEffect() {
    if (!isScaled) return;
    const auto particles = GetParticle();
    // Sizes are matched by index, so GetParticle must give the same order as when
    // initParticleScale was filled. The shorter list sets the limit.
    for (std::size_t i = 0; i < particles.size() && i < initParticleScale.size(); ++i) {
        particles[i]->startSize = initParticleScale[i];
    }
    isScaled = false;
}

void ParticleAutoReturnToPool::OnExit(int id) {
    // With ids 1 and then 2 handed out, a late routine of life 1 no longer matches and leaves life
    // 2 running.
    if (id == coroutineId_) OnExit();
}

void ParticleAutoReturnToPool::OnExit() {
    if (destroyed_ || !HasOwner() || Owner().IsDestroyed()) return;
    // The sizes go back before the effect is returned, so the pool does not receive a scaled
    // effect.
    DescaleEffect();
    platform::engine::SceneObject& effect = Owner();
    if (platform::engine::SceneObject* holder = effect.Parent()) {
        // Detaching must come before the holder is destroyed, or the effect would go down with its
        // parent.
        effect.SetParent(nullptr);
        if (holder->Layer() == platform::engine::Layers::NameToLayer("Default")) platform::engine::SceneObject::Destroy(*holder);
    }
    if (const auto pool = ep_.lock()) {
        pool->Return(effect);
    } else if (!effect.HasComponent<core::pool::GameObjectItem>()) {
        platform::engine::SceneObject::Destroy(effect);
    }
}

}  // namespace av
