#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "av/effects/DashShadow.h"
#include "av/effects/KeyframeCurve.h"

namespace av {

// The afterimages of a dodging body, left behind continuously while it is
// active: up to MaxInstances live copies, Rate copies a second (the first on
// the update after Activate), each living InstanceLiveTime seconds and
// fading as AlphaOverLifeTime says, written to its own material's AlphaName
// property. A spawn that finds MaxInstances copies alive is skipped.
// Deactivate stops the spawning and lets the live copies fade out; the
// copies go when the owner is disabled or destroyed.
class DodgeShadow : public DashShadow {
public:
    // One live afterimage: the copy, the material it draws with, and its age.
    struct FrameData {
        platform::engine::ObjectHandle instance;
        // Shared with the afterimage's renderer, which draws with it.
        std::shared_ptr<platform::engine::Material> material;
        float time = 0.0f;
    };

    int MaxInstances = 3;
    float Rate = 10.0f;
    float InstanceLiveTime = 0.3f;
    // Seconds at the start of an afterimage's life that it holds the curve's
    // first value; the curve then runs over the rest of the life.
    float ReservedTime = 0.0f;
    std::string AlphaName = "_Alpha";
    // Alpha over an afterimage's life, from 0 (born) to 1 (gone).
    KeyframeCurve AlphaOverLifeTime = KeyframeCurve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
    // The live afterimages, oldest first.
    std::vector<FrameData> frameDatas;

    void Activate();
    void Deactivate() { spawning_ = false; }
    bool IsActive() const { return spawning_; }

    // The alpha of an afterimage of that age, in seconds.
    float AlphaAt(float age) const;

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    void AgeCopies(float deltaTime);
    void SpawnDue();
    void Spawn();

    bool spawning_ = false;
    double spawnClock_ = 0.0;  // seconds since the spawning started
    int64_t nextSpawn_ = 0;     // index of the next spawn, due at nextSpawn_ / Rate
};

}  // namespace av
