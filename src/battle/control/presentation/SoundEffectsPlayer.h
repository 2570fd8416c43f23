#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ecs/IComponent.h"
#include "core/routines/Routines.h"
#include "platform/memory/RecycledFamily.h"

namespace av {
struct AudioClip;
}

namespace core {
class RoutineRunner;
}

namespace battle {

class CharacterEvent;
class HeroStateMachine;
class SoundEffectFollowCharacterState;
struct EventArgs;
struct PresentationServices;

// Plays the sounds a fighter's model configures for its states as its state
// machine changes: a random take-off sound when a jump leaves the ground, a
// random death sound, footsteps in a loop while it runs, a landing sound,
// and the entries of any other state entered. The configuration can be
// swapped for another (hero 3's arcane form) and back. Random picks are the
// battle's draws; nothing sounds without the battle's presentation services.
class SoundEffectsPlayer {
public:
    // The states from which entering "JumpFall" is a take-off.
    static constexpr std::array<std::string_view, 3> PREVIOUS_STATE_NAME{"Run", "Idle", "Dash"};
    // At most this many footsteps make the cycle.
    static constexpr int32_t kFootstepCycle = 3;

    class Controller {
    public:
        virtual ~Controller() = default;
        void Activate() { isActive = true; }
        void Deactivate() { isActive = false; }
        bool IsActive() const { return isActive; }

    private:
        bool isActive = false;
    };

    // The footstep loop's controller: which footstep sounds next.
    class RunController final : public Controller {
    public:
        // Cycles over the footsteps there are, at most kFootstepCycle.
        explicit RunController(int32_t footsteps);
        int32_t PlayedIndex() const { return playedIndex; }
        void IncreaseIndex();

    private:
        int32_t playedIndex = 0;
        int32_t cycleLength;
    };

    // The machine, the configuration's model and the events outlive the
    // player; services are the battle's (PresentationServices::Of).
    SoundEffectsPlayer(HeroStateMachine& heroStateMachine, const SoundEffectFollowCharacterState& config,
                       core::RoutineRunner& routineRunner, CharacterEvent& characterEvent,
                       std::weak_ptr<const PresentationServices> services);
    ~SoundEffectsPlayer();
    SoundEffectsPlayer(const SoundEffectsPlayer&) = delete;
    SoundEffectsPlayer& operator=(const SoundEffectsPlayer&) = delete;

    void OnStateTransition(std::string_view oldStateName, std::string_view newStateName, bool resume);

    // The footsteps restart from the new configuration while the fighter
    // runs. Landings keep the construction-time configuration's sound.
    void ChangeConfigTo(const SoundEffectFollowCharacterState& newConfig);
    void ReturnToOriginalConfig();

    // The sound after frame animation frames (at once for 0 or less).
    void PlaySound(int32_t frame, const std::string& path);

    const SoundEffectFollowCharacterState& CurrentConfig() const { return *config; }
    const SoundEffectFollowCharacterState& OriginalConfig() const { return originalConfig; }
    HeroStateMachine& StateMachine() const { return heroStateMachine; }
    bool IsRunState() const { return isRunState; }
    bool IsPlayingFootsteps() const { return runningController != nullptr; }

private:
    void OnFallEnd(const void* source, const EventArgs& args);
    void PlayRandomOf(const std::string& stateName, const PresentationServices& battle);
    void PlayRunSfx();
    void StopPlayingRunSfx();
    void RestartFootsteps();
    // Plays a footstep now and remembers its clip, so stopping the
    // footsteps silences it.
    void PlayFootstep(const std::string& path);
    // The footsteps' paths, in the configuration, which outlives the player:
    // the loop reads them only while the player lives and the loop's
    // controller is active.
    using FootstepPaths = std::array<const std::string*, kFootstepCycle>;
    static core::Routine PlayRunLoop(std::weak_ptr<SoundEffectsPlayer*> self, FootstepPaths paths, float interval,
                                     std::shared_ptr<RunController> controller);
    static core::Routine WaitThenPlay(std::weak_ptr<const PresentationServices> services, float delay,
                                      std::string path);

    HeroStateMachine& heroStateMachine;
    const SoundEffectFollowCharacterState* config;
    core::RoutineRunner& routineRunner;
    CharacterEvent& characterEvent;
    std::weak_ptr<const PresentationServices> services;
    std::shared_ptr<RunController> runningController;
    // Each footstep's clip by its path (kept for the process: paths are the
    // content's), in blocks ended maps left: players come with every fighter.
    using ClipsByPaths =
        std::map<std::string_view, const av::AudioClip*, std::less<>,
                 platform::memory::SizeClassAllocator<std::pair<const std::string_view, const av::AudioClip*>>>;
    ClipsByPaths runClipsByPaths;
    const SoundEffectFollowCharacterState& originalConfig;
    bool isRunState = false;
    // What the footstep loop reaches; expires with the player.
    std::shared_ptr<SoundEffectsPlayer*> self = std::make_shared<SoundEffectsPlayer*>(this);
};

// The entity component that keeps a fighter's sound player.
class SoundEffectsPlayerComponent final : public core::IComponent {
public:
    explicit SoundEffectsPlayerComponent(std::unique_ptr<SoundEffectsPlayer> player) : player(std::move(player)) {}

    std::unique_ptr<SoundEffectsPlayer> player;
};

}  // namespace battle
