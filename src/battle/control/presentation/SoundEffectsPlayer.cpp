/*
 * Turns state changes and landings into sound effects, taking the clips from the configuration in
 * force. OnStateTransition plays one-shot sounds through PlaySound and starts or stops the
 * footstep cycle, whose loop is a coroutine steered by a controller that player and loop share.
 * Stopping switches that controller off and drops it, so a loop still waiting ends by itself and a
 * new run gets a fresh one. The coroutines can outlast the call that started them, so they hold
 * weak references to the player or the battle's services and check them again after a wait.
 */
#include "battle/control/presentation/SoundEffectsPlayer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "av/sound/SoundManager.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/SpareNames.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

namespace {

void PlayNow(const PresentationServices& battle, const std::string& path,
             const av::SoundManager::ClipCallback& callback = {}) {
    battle.sounds.PlayGamSfx(av::SoundGroup::FX, path, 1.0f, false, callback);
}

// The "Run" entries that make the footstep cycle: the first ones by
// ascending order, entries of equal order in their list order (those a
// stable sort puts first), and how many "Run" entries there are. Made at
// every run, so without a list.
struct Footsteps {
    std::array<const SoundEffectFollowCharacterState::SoundEffectConfig*, SoundEffectsPlayer::kFootstepCycle> first{};
    std::size_t count = 0;

    explicit Footsteps(const SoundEffectFollowCharacterState& config) {
        for (const auto& entry : config.soundEffectConfigs) {
            if (entry.stateName != "Run") continue;
            // After every kept entry of the same order or lower: they come
            // earlier in the list.
            const std::size_t kept = Kept();
            // Orders 5, 2, 7, 1 give [5], [2, 5], [2, 5, 7] and then [1, 2, 5], with count at 4.
            std::size_t place = 0;
            while (place < kept && first[place]->order <= entry.order) ++place;
            // Counted even when the entry is dropped just below, which is why Kept() has to cap
            // it.
            ++count;
            if (place == first.size()) continue;
            // The last kept one drops out when all are set.
            for (std::size_t i = std::min(kept, first.size() - 1); i > place; --i) first[i] = first[i - 1];
            first[place] = &entry;
        }
    }
    // How many of `first` are set.
    std::size_t Kept() const { return std::min(count, first.size()); }
};

// Keeps the paths of the configuration's footsteps for the process as a
// fighter takes it, so that remembering a footstep's clip by its path, at
// the fighter's first steps, keeps no text in play.
void KeepFootstepPaths(const SoundEffectFollowCharacterState& config) {
    const Footsteps steps(config);
    for (std::size_t i = 0; i < steps.Kept(); ++i) platform::memory::LastingText(steps.first[i]->soundClipPath);
}

}  // namespace

// At least 1, so that a configuration without "Run" entries cannot make IncreaseIndex divide by
// zero.
SoundEffectsPlayer::RunController::RunController(int32_t footsteps)
    : cycleLength(std::clamp(footsteps, 1, kFootstepCycle)) {}

void SoundEffectsPlayer::RunController::IncreaseIndex() { playedIndex = (playedIndex + 1) % cycleLength; }

SoundEffectsPlayer::SoundEffectsPlayer(HeroStateMachine& heroStateMachine,
                                       const SoundEffectFollowCharacterState& config,
                                       core::RoutineRunner& routineRunner, CharacterEvent& characterEvent,
                                       std::weak_ptr<const PresentationServices> services)
    : heroStateMachine(heroStateMachine),
      config(&config),
      routineRunner(routineRunner),
      characterEvent(characterEvent),
      services(std::move(services)),
      originalConfig(config) {
    KeepFootstepPaths(config);
    heroStateMachine.ListenToStateTransition(
        core::StateMachine::TransitionListener(this, &SoundEffectsPlayer::OnStateTransition));
    characterEvent.ListenToFallEnd(FallEndListener(this, &SoundEffectsPlayer::OnFallEnd));
}

SoundEffectsPlayer::~SoundEffectsPlayer() {
    characterEvent.UnlistenToFallEnd(FallEndListener(this, &SoundEffectsPlayer::OnFallEnd));
}

void SoundEffectsPlayer::OnStateTransition(std::string_view oldStateName, std::string_view newStateName, bool resume) {
    try {
        const auto battle = services.lock();
        if (!battle) return;
        const bool fromTheGround = std::find(PREVIOUS_STATE_NAME.begin(), PREVIOUS_STATE_NAME.end(), oldStateName) !=
                                   PREVIOUS_STATE_NAME.end();
        const bool takeOff = newStateName == "JumpFall" && !resume && fromTheGround;
        if (takeOff) PlayRandomOf("JumpFall", *battle);
        if (newStateName == "Die") {
            PlayRandomOf("Die", *battle);
            // Stopped here already, so the "Run" branch below finds no controller when a running
            // fighter dies.
            StopPlayingRunSfx();
            isRunState = false;
        }
        if (newStateName == "Run" || oldStateName == "Run") {
            if (newStateName == "Run" && !runningController) {
                PlayRunSfx();
                isRunState = true;
            } else if (oldStateName == "Run" && runningController) {
                StopPlayingRunSfx();
                isRunState = false;
            }
            return;
        }
        // Both had their random pick above; without this return their listed entries would sound
        // as well.
        if (newStateName == "JumpFall" || newStateName == "Die") return;
        for (const auto& entry : config->soundEffectConfigs) {
            if (entry.stateName != newStateName || entry.soundClipPath.empty()) continue;
            PlaySound(entry.frame, entry.soundClipPath);
        }
    } catch (const std::exception& error) {
        // Logged here so that a sound that fails does not throw into the state machine's
        // transition.
        core::DLog::LogException(error);
    }
}

void SoundEffectsPlayer::ChangeConfigTo(const SoundEffectFollowCharacterState& newConfig) {
    config = &newConfig;
    KeepFootstepPaths(newConfig);
    RestartFootsteps();
}

void SoundEffectsPlayer::ReturnToOriginalConfig() {
    // The constructor has already kept this configuration's footstep paths.
    config = &originalConfig;
    RestartFootsteps();
}

void SoundEffectsPlayer::RestartFootsteps() {
    // Stopping leaves isRunState as it was, and that flag is what tells the next line to start
    // again; the controller is gone by then.
    StopPlayingRunSfx();
    if (isRunState) PlayRunSfx();
}

void SoundEffectsPlayer::PlaySound(int32_t frame, const std::string& path) {
    const auto battle = services.lock();
    if (!battle) return;
    if (frame <= 0) {
        PlayNow(*battle, path);
        return;
    }
    // Frame 15 waits 0.5 seconds. The routine takes its own copy of the path and uses only the
    // services, so the delayed sound does not need the player to be alive.
    routineRunner.StartCoroutine(WaitThenPlay(services, PresentationServices::FramesToSeconds(frame), path), true);
}

void SoundEffectsPlayer::OnFallEnd(const void*, const EventArgs&) {
    // Only the first "Landing" entry sounds, and a configuration set by ChangeConfigTo has no say
    // in it.
    for (const auto& entry : originalConfig.soundEffectConfigs) {
        if (entry.stateName != "Landing") continue;
        PlaySound(entry.frame, entry.soundClipPath);
        return;
    }
}

void SoundEffectsPlayer::PlayRandomOf(const std::string& stateName, const PresentationServices& battle) {
    // The pick draws even for a state without sounds, so adding or dropping a call here shifts the
    // battle's later draws.
    if (const auto* entry = config->PickSoundEffectConfig(stateName, battle.random)) PlaySound(0, entry->soundClipPath);
}

void SoundEffectsPlayer::PlayRunSfx() {
    const Footsteps steps(*config);
    // Made even when there are no footsteps, since OnStateTransition tells by this pointer whether
    // a run has to be started or stopped.
    runningController = platform::memory::MakeRecycled<RunController>(static_cast<int32_t>(steps.count));
    runningController->Activate();
    if (steps.count == 0) return;
    FootstepPaths paths{};
    for (std::size_t i = 0; i < steps.Kept(); ++i) paths[i] = &steps.first[i]->soundClipPath;
    PlayFootstep(*paths[static_cast<std::size_t>(runningController->PlayedIndex())]);
    // The first footstep's interval spaces the whole cycle; 12 frames give 0.4 seconds.
    const float interval = PresentationServices::FramesToSeconds(steps.first.front()->intervalInFrames);
    routineRunner.StartCoroutine(PlayRunLoop(self, paths, interval, runningController), true);
    // Footstep 0 has just sounded, so the loop, which waits before it plays, goes on with the
    // next: 1, 2, 0 and so on for a cycle of three.
    runningController->IncreaseIndex();
}

void SoundEffectsPlayer::StopPlayingRunSfx() {
    if (!runningController) return;
    // The loop holds its own reference to the controller, so resetting the pointer alone would
    // leave the footsteps going.
    runningController->Deactivate();
    runningController.reset();
    const auto battle = services.lock();
    if (!battle) return;
    // The map is not emptied, so clips remembered from earlier runs and configurations are stopped
    // as well.
    for (const auto& [path, clip] : runClipsByPaths) battle->sounds.StopSfx(clip);
}

void SoundEffectsPlayer::PlayFootstep(const std::string& path) {
    const auto battle = services.lock();
    if (!battle) return;
    PlayNow(*battle, path, [this](const std::string& played, const av::AudioClip* clip) {
        const auto known = runClipsByPaths.find(played);
        if (known != runClipsByPaths.end()) {
            known->second = clip;
        } else {
            // The map's key is only a view, so it must point at text that lasts beyond this
            // callback.
            runClipsByPaths.emplace(platform::memory::LastingText(played), clip);
        }
    });
}

core::Routine SoundEffectsPlayer::PlayRunLoop(std::weak_ptr<SoundEffectsPlayer*> self, FootstepPaths paths,
                                              float interval, std::shared_ptr<RunController> controller) {
    while (controller->IsActive()) {
        co_await core::WaitSeconds{interval};
        const auto alive = self.lock();
        // The player may have gone or the run may have ended during the wait; both are checked
        // before a path is followed, as the strings belong to the configuration.
        if (!alive || !controller->IsActive()) co_return;
        (*alive)->PlayFootstep(*paths[static_cast<std::size_t>(controller->PlayedIndex())]);
        controller->IncreaseIndex();
    }
}

core::Routine SoundEffectsPlayer::WaitThenPlay(std::weak_ptr<const PresentationServices> services,
                                                                   float delay, std::string path) {
    co_await core::WaitSeconds{delay};
    if (const auto battle = services.lock()) PlayNow(*battle, path);
}

}  // namespace battle
