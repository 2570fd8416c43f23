#include "platform/render/ParticleSystem.h"

#include "platform/engine/scene/ComponentsInChildren.h"

namespace platform::render {

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren || !HasOwner()) {
        action(*this);
        return;
    }
    for (const auto& system : engine::ComponentsInChildren<ParticleSystem>(Owner())) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (!system.paused_) system.age_ = 0.0f;
        system.playing_ = true;
        system.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.playing_ = false;
        system.paused_ = false;
        system.age_ = 0.0f;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.age_ = 0.0f; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.playing_) system.paused_ = true;
    });
}

bool ParticleSystem::AliveSelf() const {
    return playing_ && (looping || age_ < duration + startDelay + startLifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren || !HasOwner()) return AliveSelf();
    for (const auto& system : engine::ComponentsInChildren<ParticleSystem>(Owner()))
        if (system->AliveSelf()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Update(float deltaTime) {
    if (playing_ && !paused_) age_ += deltaTime;
}

}  // namespace platform::render
