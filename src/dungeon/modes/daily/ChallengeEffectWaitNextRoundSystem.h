#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ecs/EntitySystem.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class DailyChallengeConfig;
}
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}

namespace dungeon {

class ChallengeEffectWaitNextRoundView;
struct DungeonWinSignal;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;

// The countdown between two daily-challenge rounds (layer 18): after an
// ordinary round the banner shows and counts down from the round's delay
// (5 s for a stage past the table), in whole seconds and from below one
// second in tenths, empty from below 0.1 s; it hides when the next stage is
// entered or the run is won. A level-up round shows no banner (its buff
// choice counts down). The banner is made hidden on the popup camera UI_1;
// one that cannot be made is logged and the countdown runs without it.
class ChallengeEffectWaitNextRoundSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 18;
    static constexpr const char* kTimerKey = "CHALLENGE_WAIT_NEXT_ROUND_TIMER";

    struct Services {
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        std::shared_ptr<const config::DailyChallengeConfig> config;
        std::shared_ptr<OnEnterDungeonStageSignal> enterStage;
        std::shared_ptr<OnDungeonStageClearSignal> stageClear;
        std::shared_ptr<DungeonWinSignal> dungeonWin;
    };

    // Throws "{0} is null" for a missing service.
    explicit ChallengeEffectWaitNextRoundSystem(Services services);
    ~ChallengeEffectWaitNextRoundSystem() override;
    ChallengeEffectWaitNextRoundSystem(const ChallengeEffectWaitNextRoundSystem&) = delete;
    ChallengeEffectWaitNextRoundSystem& operator=(const ChallengeEffectWaitNextRoundSystem&) = delete;

    // Counts down whether or not the system is enabled.
    void Process(float deltaTime) override;

    void SetActivate(bool value);
    void SetEnable(bool value) { enabled = value; }

    void OnEnterStage(int32_t stageOrder);
    void OnClearStage(int32_t stageOrder);
    void OnWin();

    bool IsActivated() const { return activated; }
    float Duration() const { return duration; }
    // Null once the banner's object has gone, or when none was made.
    ChallengeEffectWaitNextRoundView* View() const;

    // The banner's text for that many seconds left.
    static std::string CountdownText(float secondsLeft);

private:
    void InitView();

    Services services;
    platform::engine::ObjectHandle viewObject;
    ChallengeEffectWaitNextRoundView* view = nullptr;
    bool enabled = true;
    bool activated = false;
    float duration = 0.0f;
};

}  // namespace dungeon
