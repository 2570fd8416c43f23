#pragma once

#include <memory>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundManager.h"
#include "battle/SeededDraws.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/effects/BattleEffects.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SlowMotionTimeScale.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/battle/DamageTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/TempFolder.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace battle::testing {

// Answers every load at once: a path under "Effect/" is a pooled effect
// that flips by its x scale, anything else fails.
class InstantEffectLoader final : public core::ResourcesLoader {
public:
    void Load(core::LoadAssetRequest request) override;
    platform::engine::AssetStore& Assets() override { return store; }

    test_support::QueuedAssetStore store;
};

// A battle in which fighters' effects and sounds play for real: effects
// through the battle's effect helper and pool into the scene, sounds through
// the sound manager onto a recording device (every sound path of the tests
// is a wave file), slow motions through the skills' time-scale keeper on the
// stepped clock, deaths by an attacker from the damage system of the
// damage test world, whose preference store is the one PlayerPrefsX reads.
class PresentationTestWorld {
public:
    // The sounds the tests name.
    static const std::vector<std::string>& SoundPaths();

    PresentationTestWorld();
    ~PresentationTestWorld();

    // A fighter standing at (x, 1) facing the side, with a skill character.
    core::Entity& Fighter(float x, Direction facing);
    // Advances the stepped clock by 20 ms frames of real time.
    void Frames(int frames);
    void RealSeconds(float seconds) {
        Frames(static_cast<int>(seconds / test_support::SteppedRoutineRunner::kStep + 0.5f));
    }

    struct Spawned {
        std::string path;
        platform::engine::Vector3 position;
        bool flipped;
    };
    // The effects spawned so far, in spawn order.
    std::vector<Spawned> Effects() const;
    // The sound files started so far, by name, in order.
    std::vector<std::string> Sounds() const;

    test_support::SteppedRoutineRunner routines;
    core::ScaleGameTimeSignal scaleGameTime;
    skills::SlowMotionTimeScale slowMotion{routines, scaleGameTime, routines.time, 1.0f};
    DamageTestWorld damage;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene;
    platform::physics::PhysicsWorld2D physics{scene};
    core::BlackBoard board;
    FrameCounter frames;
    InstantEffectLoader loader;
    skills::HackToolsForEffector effectPaths;
    std::shared_ptr<EffectPool> pool;
    BattleEffects effects;
    test_support::TempFolder soundFolder;
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips;
    av::SoundManager sounds;
    std::shared_ptr<const PresentationServices> services;
    RecordingAnimation animation;
};

}  // namespace battle::testing
