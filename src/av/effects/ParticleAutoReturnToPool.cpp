#include "av/effects/ParticleAutoReturnToPool.h"

#include "core/DLog.h"
#include "core/pool/GameObjectItem.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"

namespace av {

void ParticleAutoReturnToPool::OnEnable() {
    const int id = ++coroutineId_;
    try {
        if (timeToLive > 0.0f) {
            core::KRELCoroutiner::StartCoroutine(CountdownToDeath(weak_from_this(), timeToLive, id), true);
        } else {
            core::KRELCoroutiner::StartCoroutine(CheckIfAlive(weak_from_this(), id), true);
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

CORE_STATIC_ROUTINE core::Routine ParticleAutoReturnToPool::CountdownToDeath(std::weak_ptr<ParticleAutoReturnToPool> effect, float timeToLive, int id) {
    double elapsed = 0.0;
    while (true) {
        co_await core::WaitSeconds{kCheckInterval};
        elapsed += kCheckInterval;
        // Tenths do not add up exactly: a hair short of the lifetime is the lifetime.
        if (elapsed + 1e-9 >= timeToLive) break;
    }
    if (const auto alive = effect.lock()) alive->OnExit(id);
}

CORE_STATIC_ROUTINE core::Routine ParticleAutoReturnToPool::CheckIfAlive(std::weak_ptr<ParticleAutoReturnToPool> effect, int id) {
    co_await core::WaitSeconds{kCheckInterval};
    if (const auto alive = effect.lock()) alive->OnExit(id);
}

void ParticleAutoReturnToPool::OnExit(int id) {
    if (id == coroutineId_) OnExit();
}

void ParticleAutoReturnToPool::OnExit() {
    if (destroyed_ || !HasOwner() || Owner().IsDestroyed()) return;
    platform::engine::SceneObject& effect = Owner();
    if (platform::engine::SceneObject* holder = effect.Parent()) {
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
