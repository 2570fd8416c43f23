#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ListenerHandle.h"
#include "platform/inject/Command.h"

namespace battle {
class EffectPool;
}
namespace core {
class GameLoop;
class RoutineRunner;
}  // namespace core
namespace platform::anim {
class ClipAnimation;
class StateAnimator;
}  // namespace platform::anim
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::render {
class ParticleSystem;
}

namespace dungeon {

class DungeonService;
class GameStaticData;

// Pauses (true) or resumes (false) the battle. Every dispatch sets the
// simulation's time scale (0 or 1; a resume does not catch up the paused
// time) and the play state's paused flag. A pause while running also pauses
// the battle's routines and freezes the particle systems, animators and
// clips of the active pooled effects, of the hero and of every monster, and
// of each effect the pool hands out while paused; a resume while paused
// undoes exactly what that pause recorded. The record is the scene's Cache.
class PauseDungeonTimeCmd final : public platform::inject::Command<bool> {
public:
    // What one pause froze, kept in the battle scene's binder.
    class Cache {
    public:
        struct AnimatorAndSpeed {
            std::weak_ptr<platform::anim::StateAnimator> animator;
            float speed = 1.0f;
        };
        struct AnimationAndSpeed {
            std::weak_ptr<platform::anim::ClipAnimation> animation;
            std::string animationName;
            float speed = 0.0f;
        };

        // Each adds what it does not hold yet; an animator or animation
        // already held keeps its first recorded speed.
        void AddParticleSystems(const std::vector<std::shared_ptr<platform::render::ParticleSystem>>& systems);
        void AddAnimators(const std::vector<AnimatorAndSpeed>& animators);
        void AddAnimations(const std::vector<AnimationAndSpeed>& animations);
        void AddObtainedItemCallback(core::ListenerHandle callback) { obtainedItemCallback = callback; }
        void Clear();

        const std::vector<std::weak_ptr<platform::render::ParticleSystem>>& ParticleSystems() const {
            return particleSystems;
        }
        const std::vector<AnimatorAndSpeed>& Animators() const { return animators; }
        const std::vector<AnimationAndSpeed>& Animations() const { return animations; }
        core::ListenerHandle ObtainedItemCallback() const { return obtainedItemCallback; }
        bool IsPause() const { return isPause; }
        void SetIsPause(bool paused) { isPause = paused; }

    private:
        std::vector<std::weak_ptr<platform::render::ParticleSystem>> particleSystems;
        std::vector<AnimatorAndSpeed> animators;
        std::vector<AnimationAndSpeed> animations;
        core::ListenerHandle obtainedItemCallback;
        bool isPause = false;
    };

    struct Services {
        core::GameLoop* gameLoop = nullptr;
        // None: there is no play state to tell (the battle field's clearing
        // outside the game).
        GameStaticData* gameStaticData = nullptr;
        // The battle's blackboard: its routine runner, effect pool, hero and
        // entity world.
        DungeonService* board = nullptr;
        // Where the Cache is kept.
        platform::inject::InjectionBinder* sceneBinder = nullptr;
    };

    // A missing service (but the play state) throws "{0} is null".
    explicit PauseDungeonTimeCmd(Services services);
    // The game loop of the application's "EntryDefaultSystem", the play
    // state and the scene's blackboard and binder.
    explicit PauseDungeonTimeCmd(const platform::inject::InjectionBinder& injection);

    void Execute(bool isPause) override;

    // Freezes every object the battle shows (the whole scene) or one object
    // and everything below it, recording each part in the cache.
    void PauseAnimationAndFx(Cache& cache);
    static void PauseAnimationAndFx(Cache& cache, platform::engine::SceneObject& object);
    void ResumeAnimationAndFx(Cache& cache);

private:
    Cache& FetchCache();

    Services services_;
};

}  // namespace dungeon
