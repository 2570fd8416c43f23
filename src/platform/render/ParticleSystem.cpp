/*
 * Keeps an effect's state as two flags and an age, and works out from them whether it is alive.
 * Playing, stopping, clearing and pausing share one walk that can take in the children's systems,
 * while Update only adds to the age. Every change of the flags is followed by RefreshIdle, without
 * which a played system would stay idle and never age.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/scene/SceneObject.h"

namespace platform::render {

namespace {

// The object's system first, then its children's, depth first in sibling
// order. The actions only set a system's own state, so the tree does not
// change under the walk.
template <class Action>
void ForEachInTree(const engine::SceneObject& object, Action& action) {
    if (auto* system = object.GetComponent<ParticleSystem>()) action(*system);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachInTree(*object.GetChild(i), action);
}

}  // namespace

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    // A system without an owner has no tree to walk, so it acts on itself alone.
    if (!withChildren || !HasOwner()) {
        action(*this);
        return;
    }
    ForEachInTree(Owner(), action);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Playing an effect that already runs restarts it at 0; only a paused one keeps its age.
        if (!system.paused_) system.age_ = 0.0f;
        system.playing_ = true;
        system.paused_ = false;
        system.RefreshIdle();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.playing_ = false;
        system.paused_ = false;
        system.age_ = 0.0f;
        system.RefreshIdle();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // The flags stay as they are, so a playing effect runs on and waits through its start delay
    // again.
    ForEach(withChildren, [](ParticleSystem& system) { system.age_ = 0.0f; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Pausing a stopped effect does nothing, so the next Play starts it from 0.
        if (system.playing_) system.paused_ = true;
        system.RefreshIdle();
    });
}

bool ParticleSystem::AliveSelf() const {
    // With the default timing, 5 + 0 + 5, a played effect is alive below age 10.
    return playing_ && (looping || age_ < duration + startDelay + startLifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren || !HasOwner()) return AliveSelf();
    bool alive = false;
    auto anyAlive = [&alive](const ParticleSystem& system) { alive = alive || system.AliveSelf(); };
    ForEachInTree(Owner(), anyAlive);
    return alive;
}

void ParticleSystem::OnEnable() {
    // Children are left out because each system has a playOnAwake of its own.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Update(float deltaTime) {
    if (playing_ && !paused_) age_ += deltaTime;
}

}  // namespace platform::render
