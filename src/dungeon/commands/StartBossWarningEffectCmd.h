#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dungeon/commands/BossWarningEffectEditor.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "platform/inject/Command.h"

namespace av {
class SoundManager;
}
namespace battle {
class CinematicCameraControl;
}
namespace core {
class BlackBoard;
class Entity;
class RoutineRunner;
}  // namespace core

namespace dungeon {

struct DisableInputAndAISignal;
struct HideBossNamePopupSignal;
struct ShowBossNamePopupSignal;

// The boss entrance. Input, AI and the HUD pause while the camera flies to
// the boss; there the boss's state machine stops, it plays its entrance
// animation and then idles, its name is shown and the screen darkens; when
// the camera leaves, the name hides and the boss's state machine runs again;
// back on the hero the screen clears and play resumes. It always ends with
// input, AI and the HUD back on. The warning sounds as the camera sets off
// and the music turns to the boss fight's.
class StartBossWarningEffectCmd final : public platform::inject::Command<core::Entity*> {
public:
    static constexpr const char* kBossWithLongHold = "Hellmag";
    static constexpr const char* kAnimationNotFound = "Not found animation: ";
    // Above the boss's feet, where the camera looks.
    static constexpr float TARGET_HEIGHT = 1.5f;
    static constexpr const char* kWarningSound = "Sound/Battle/boss_warning";
    static constexpr float kBossMusicFadeSeconds = 1.0f;

    struct Services {
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
        ShowBossNamePopupSignal* showBossNamePopupSignal = nullptr;
        HideBossNamePopupSignal* hideBossNamePopupSignal = nullptr;
        // The black mask's fades.
        std::function<void(ShowBlackMaskParameter)> showBlackMask;
        core::BlackBoard* board = nullptr;
        core::RoutineRunner* routines = nullptr;
        // Where the HUD's camera is.
        PopupServices popups;
        BossWarningEffectEditor settings;
        // The warning's sound and the boss fight's music; none, silent.
        av::SoundManager* sounds = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit StartBossWarningEffectCmd(Services services);
    // The settings bound in the scene, else their initial values. Without a
    // black mask bound (ShowBlackMaskPopupSignal), each fade waits its
    // duration on the scene's routines and then runs its finish action.
    explicit StartBossWarningEffectCmd(const platform::inject::InjectionBinder& binder);

    void Execute(core::Entity* target) override;
    // The camera's flight to the boss, its hold there and its way back.
    std::unique_ptr<battle::CinematicCameraControl> Create(core::Entity& boss);
    // Switches the HUD's camera and input and AI off, or on again.
    void PauseAll(bool pause);

    // Seconds the camera stays on the boss of that name.
    float HoldTime(const std::string& bossName) const;
    // Until the interface shell's black mask is bound: each fade's time
    // passes on the routines and then its finish action runs.
    static std::function<void(ShowBlackMaskParameter)> BlackMaskStandIn(core::RoutineRunner& routines);

private:
    Services services;
};

}  // namespace dungeon
