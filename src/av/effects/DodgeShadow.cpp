/*
 * Leaves fading afterimages behind while spawning is active. Each update first ages the live
 * copies, which frees places, and then spawns those due on the spawn clock. Stopping the spawning
 * leaves the ageing running, so live copies still fade out.
 */
#include "av/effects/DodgeShadow.h"

#include "platform/engine/scene/SceneObject.h"

namespace av {
namespace {

// Sums of 20 ms steps fall a hair short of the times they add up to.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void DodgeShadow::Activate() {
    if (spawning_) return;
    spawning_ = true;
    spawnClock_ = 0.0;
    nextSpawn_ = 0;
}

float DodgeShadow::AlphaAt(float age) const {
    const float fadeTime = InstanceLiveTime - ReservedTime;
    // With no time left for fading, the curve's first value holds for the whole life, which also
    // avoids a division by zero.
    if (age <= ReservedTime || fadeTime <= 0.0f) return AlphaOverLifeTime.Evaluate(0.0f);
    return AlphaOverLifeTime.Evaluate((age - ReservedTime) / fadeTime);
}

void DodgeShadow::Update(float deltaTime) {
    AgeCopies(deltaTime);
    if (!spawning_) return;
    // Spawning comes before the clock advances, so the first copy, due at 0, appears on the first
    // update.
    SpawnDue();
    spawnClock_ += deltaTime;
}

void DodgeShadow::AgeCopies(float deltaTime) {
    std::erase_if(frameDatas, [&](FrameData& frame) {
        platform::engine::SceneObject* copy = frame.instance.Get();
        if (!copy) return true;
        frame.time += deltaTime;
        if (frame.time + kTimeSlack >= InstanceLiveTime) {
            platform::engine::SceneObject::Destroy(*copy);
            return true;
        }
        if (frame.material) frame.material->SetFloat(AlphaName, AlphaAt(frame.time));
        return false;
    });
}

void DodgeShadow::SpawnDue() {
    if (Rate <= 0.0f) return;
    // At Rate 10, spawn 1 is due when the clock reaches 0.1 s; a long frame can make several due
    // at once.
    while (static_cast<double>(nextSpawn_) <= spawnClock_ * Rate + kTimeSlack) {
        if (static_cast<int>(frameDatas.size()) < MaxInstances) Spawn();
        // The index advances even when the limit blocks the spawn, so skipped copies are not made
        // up later.
        ++nextSpawn_;
    }
}

void DodgeShadow::Spawn() {
    // Each copy needs its own material, since copies of different ages show different alphas.
    auto drawnWith = material ? std::make_shared<platform::engine::Material>(*material) : nullptr;
    if (drawnWith) drawnWith->SetFloat(AlphaName, AlphaAt(0.0f));
    platform::engine::SceneObject* copy = SpawnCopy(drawnWith);
    if (copy) frameDatas.push_back({copy->Handle(), std::move(drawnWith), 0.0f});
}

void DodgeShadow::OnDisable() {
    for (const FrameData& frame : frameDatas) {
        if (platform::engine::SceneObject* copy = frame.instance.Get()) platform::engine::SceneObject::Destroy(*copy);
    }
    frameDatas.clear();
    spawnClock_ = 0.0;
    nextSpawn_ = 0;
}

}  // namespace av
